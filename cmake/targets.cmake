# The options and the kinds of target that the whole project shares.

# Fused multiply-add would make results depend on the processor, and one seed must give one run.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these on correct uses of std::string and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# Most of a small file's compile time goes on these headers.
set(QUELVANE_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The sources below a folder, without its main().
function(quelvane_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of the sources below a folder. Its include path holds that folder alone, through a link.
function(quelvane_library name folder)
  quelvane_sources(sources ${folder})
  add_library(quelvane_${name} STATIC ${sources})
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)
  target_include_directories(quelvane_${name} PUBLIC ${include_root})
  target_precompile_headers(quelvane_${name} PRIVATE ${QUELVANE_COMMON_HEADERS})
endfunction()

function(quelvane_layer name)
  quelvane_library(${name} ${PROJECT_SOURCE_DIR}/src/${name})
endfunction()

function(quelvane_program name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${library} CLI11::CLI11)
endfunction()
