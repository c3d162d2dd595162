#pragma once
// Passing a block of bytes through an external command run by the POSIX shell.
//
// The command text is run as given: callers pass a fixed command of their own,
// never one built from text that comes from outside the program.

#include <sys/types.h>

// Starts "/bin/sh -c commande" with its standard input and output on two
// pipes. When descEcriture is given it receives the descriptor that writes to
// the command's input (else that end is closed); when descLecture is given it
// receives the descriptor that reads the command's output (else closed). The
// descriptors handed back are close-on-exec. Answers the child's process
// identifier, or a negative value when a pipe or the process cannot be made.
// The caller collects the child (waitpid) once it is done with it.
pid_t LanceAvecTubes(const char* commande, int* descEcriture, int* descLecture);

// Runs the command with the n bytes of tampon as its input. When the output
// has exactly n bytes, they replace the content of tampon and the answer is
// true; otherwise the answer is false and tampon is left as it was. The
// command's exit status is not examined. The input is written while the
// output is read, so blocks larger than a pipe holds never dead-lock; the
// child is always collected.
bool FiltreExterne(const char* commande, char* tampon, unsigned long n);
