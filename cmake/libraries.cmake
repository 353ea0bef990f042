# Everything the project links. scripts/packages.txt lists the Debian packages that provide it.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 egl freetype2 fontconfig openal sndfile libcurl openssl sqlite3 tinygltf)
