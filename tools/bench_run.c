/* Runs one command with its output thrown away and prints "WALL_SECONDS PEAK_BYTES" of the
 * finished child, from wait4. This runner is small on purpose: Linux carries the peak resident
 * size of the process that forks over into the child, so a large parent would inflate it. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: bench_run COMMAND [ARG ...]\n");
    return 2;
  }
  double start = now();
  pid_t child = fork();
  if (child < 0) return perror("fork"), 1;
  if (child == 0) {
    int sink = open("/dev/null", O_WRONLY);
    dup2(sink, 1);
    dup2(sink, 2);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) < 0) return perror("wait4"), 1;
  double wall = now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s ended with status %d\n", argv[1], status);
    return 1;
  }
  printf("%.6f %ld\n", wall, usage.ru_maxrss * 1024L); /* ru_maxrss is in KiB */
  return 0;
}
