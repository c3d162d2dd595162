// The guides compiler run by the build: compiles the folder of HTML
// articles into the data folder (the guides data file, the folder
// "Grammaire" and the report of its counts). See CompilateurGuides.h.
//
// Usage: compilateur_guides DOSSIER_ARTICLES DOSSIER_DONNEES

#include <iostream>

#include "guides/compilateur/CompilateurGuides.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage : compilateur_guides DOSSIER_ARTICLES DOSSIER_DONNEES\n";
        return 2;
    }
    try {
        const BilanCompilationGuides b = CompileGuides(argv[1], argv[2]);
        std::cout << "guides : " << b.articles << " articles (" << b.articlesSources << " sources, " << b.pagesAVenir
                  << " à venir), " << b.mots << " mots, " << b.occurrences << " occurrences\n";
    } catch (const std::exception& e) {
        std::cerr << "compilateur_guides : " << e.what() << "\n";
        return 1;
    }
    return 0;
}
