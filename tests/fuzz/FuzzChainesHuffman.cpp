// Huffman string records: the first byte of the input chooses the code (one
// built from a short text, the fixed code of the etymology texts or the
// fixed code of the history texts), the rest is a stream of string records,
// read one after the other until one fails. Every record read is written
// again and reads back to the same units.
#include "base/huffman/CodeHuffmanCalculUniChaine.h"
#include "base/huffman/CodeHuffmanUniChaineDiacro.h"
#include "base/huffman/CodeHuffmanUniChaineHistorique.h"
#include "base/text/TamponMemoire.h"
#include "tests/fuzz/Harnais.h"

namespace {

const bdx::CodeHuffmanUniChaine& Code(int choix)
{
    static const bdx::CodeHuffmanCalculUniChaine* calcule = [] {
        auto* code = new bdx::CodeHuffmanCalculUniChaine;
        code->ConstruisCode(UniChaine("le petit chat est là, l’été", UniChaine::kCodageUTF8));
        return code;
    }();
    switch (choix % 3) {
        case 1: CodeHuffmanUniChaineDiacro::CreeInstance(); return *CodeHuffmanUniChaineDiacro::DonneInstance();
        case 2: CodeHuffmanUniChaineHistorique::CreeInstance(); return *CodeHuffmanUniChaineHistorique::DonneInstance();
        default: return *calcule;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const bdx::CodeHuffmanUniChaine& code = Code(donnees[0]);
    bdx::TamponMemoire flux(reinterpret_cast<char*>(const_cast<uint8_t*>(donnees + 1)), static_cast<long>(taille - 1));
    for (size_t k = 0; k <= taille; ++k) {
        const long avant = flux.DonnePosition();
        UniChaine lue;
        const bool lu = code.LisChaine(flux, lue);
        // A unit takes at least one bit.
        FUZZ_VERIFIE(static_cast<unsigned long>(lue.Longueur()) <= 8 * taille);
        if (!lu) break;
        FUZZ_VERIFIE(flux.DonnePosition() > avant);
        bdx::TamponMemoire copie(256);
        code.EcrisChaine(lue, copie);
        copie.PositionneAuDebut();
        UniChaine relue;
        FUZZ_VERIFIE(code.LisChaine(copie, relue));
        FUZZ_VERIFIE(relue == lue);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const char* textes[] = {"chat", "", "l’été est là", "Étymologie : du latin « petitus »"};
    for (uint8_t choix = 0; choix < 3; ++choix) {
        bdx::TamponMemoire flux(256);
        for (const char* texte : textes) Code(choix).EcrisChaine(UniChaine(texte, UniChaine::kCodageUTF8), flux);
        Octets g{choix};
        const unsigned char* d = flux.DonneDonnees();
        g.insert(g.end(), d, d + flux.DonneTaille());
        graines.push_back(std::move(g));
    }
    return graines;
}
