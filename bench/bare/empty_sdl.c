/* The loader's yardstick: a program that does nothing, linked against SDL2
 * alone (kept even though unused), so starting it costs what the loader
 * spends on SDL2 and what it pulls in, as the bare window program pays. */
int main(void) { return 0; }
