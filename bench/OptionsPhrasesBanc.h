#pragma once
// The options of the benchmarks over a file of sentences: --base-regles (the
// rule base rather than the small built-in table) and --phrases FICHIER (the
// sentences, one a line) are taken out of argv; the benchmark library sees
// the rest.

#include <cstring>
#include <string>

inline void LisOptionsPhrasesBanc(int& argc, char** argv, bool& baseRegles, std::string& fichier)
{
    int n = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--base-regles") == 0) {
            baseRegles = true;
            continue;
        }
        if (i > 0 && std::strcmp(argv[i], "--phrases") == 0 && i + 1 < argc) {
            fichier = argv[++i];
            continue;
        }
        argv[n++] = argv[i];
    }
    argc = n;
}
