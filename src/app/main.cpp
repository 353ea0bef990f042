// TODO: options, settings and the main loop.
int main() { return 0; }
