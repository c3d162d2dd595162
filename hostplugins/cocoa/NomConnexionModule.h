#pragma once
// The name under which the module serves a text view of its host: the host
// process's name, then "-<process id>-<view address in hexadecimal>", padded
// with spaces or cut to exactly kLongueurNomConnexion bytes. Two views of
// one process differ by their addresses unless the cut removes them (a
// process name of 40 bytes or more); the cut never splits a UTF-8 character
// (the name is then padded back with spaces), and a name of bytes that are
// not UTF-8 is cut at a byte.

#include <sys/types.h>

#include <cstddef>
#include <string>

inline constexpr std::size_t kLongueurNomConnexion = 56;

std::string NomConnexionModule(const std::string& nomProcessus, pid_t pid, const void* vue);

// This process's name (the file name it was started by).
std::string NomProcessusCourant();
