/* The yardstick for the window benchmarks: the least an SDL2 program does to
 * show the game's window. It opens a 540x960 window (or another size) with the software
 * renderer, clears it once in the background colour, presents, and leaves at
 * once.
 * Nothing but SDL2 is linked. With a number argument it instead times that
 * many clear-and-present frames and prints the median in milliseconds; two
 * more give the window's width and height. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static int CompareDoubles(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  int frames = argc > 1 ? atoi(argv[1]) : 0;
  int width = argc > 3 ? atoi(argv[2]) : 540, height = argc > 3 ? atoi(argv[3]) : 960;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
  if (!renderer) {
    fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 245, 238, 220, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  /* The figure is start to first frame: leave at once, as the game does
   * after its first frame, rather than time SDL taking itself down. */
  if (frames == 0) _exit(0);
  if (frames > 0) {
    double* ms = malloc(sizeof(double) * (size_t)frames);
    for (int i = 0; i < frames; ++i) {
      Uint64 start = SDL_GetPerformanceCounter();
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      ms[i] = (double)(SDL_GetPerformanceCounter() - start) * 1000 /
              (double)SDL_GetPerformanceFrequency();
    }
    qsort(ms, (size_t)frames, sizeof(double), CompareDoubles);
    printf("%.4f\n", ms[frames / 2]);
    free(ms);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
