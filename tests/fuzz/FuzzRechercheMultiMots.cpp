// The multi-word search on the compiled lexicon and its analogy index: the
// input's first byte says whether the text came from the clipboard (bit 0),
// the rest is the query (Mac Roman, every byte a character, at most 400),
// analysed by the analyser into the readings of its runs of words. Any query
// must give a generator whose article is well-formed, whose title count is
// the sum of its cardinalities, and whose results each hold one element.
#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/SourcesMultiMotsMoteur.h"
#include "dictionaries/articles/XMLConvertisseurMultiMots.h"
#include "engine/words/Analex.h"
#include "tests/fuzz/Harnais.h"
#include "tests/fuzz/LexiqueFuzz.h"

namespace {

struct Moteur {
    InterfaceAnalex interface;
    std::unique_ptr<IndexAnalogies> index;
    Tas tas{20000, 20000};
};

// Made once with the engine; null without a lexicon.
Moteur* DonneMoteur()
{
    static std::once_flag une;
    static Moteur* moteur = nullptr;
    std::call_once(une, [] {
        const std::string dossier = fuzz::DossierLexiqueCompile();
        if (!std::filesystem::is_regular_file(dossier + "/Zaduzodu.psi") || !DemarreMoteur(dossier)) return;
        auto m = std::make_unique<Moteur>();
        if (m->interface.DonneAnalex() == nullptr) return;
        try {
            m->index = std::make_unique<IndexAnalogies>(dossier + "/" + IndexAnalogies::kNomFichier);
        } catch (...) {
            m->index.reset();
        }
        moteur = m.release();
    });
    return moteur;
}

bool BienForme(const UniChaine& article)
{
    const std::string xml = article.PreteCString(UniChaine::kCodageUTF8);
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "article.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    xmlFreeDoc(doc);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    Moteur* moteur = DonneMoteur();
    if (moteur == nullptr || taille == 0) return 0;
    const bool pressePapier = (donnees[0] & 1) != 0;
    const std::string octets(reinterpret_cast<const char*>(donnees + 1), std::min<size_t>(taille - 1, 400));
    const UniChaine requete(octets, UniChaine::kCodageMacRoman);
    moteur->tas.Vide();
    const std::string texte = requete.PreteCString(UniChaine::kCodageMacRoman);
    Liste* liste = moteur->interface.DonneAnalex()->AnalyseMots(texte.c_str(), static_cast<int>(texte.size()), false,
                                                                false, 6, &moteur->tas);
    const std::vector<Mot*> lectures = XMLConvertisseurMultiMots::DonneLectures(liste);
    XMLConvertisseurMultiMots convertisseur(
        &moteur->tas, std::make_unique<SourcesMultiMotsMoteur>(&moteur->tas, nullptr, moteur->index.get()));
    std::unique_ptr<XMLGenerateurMultiMots> g = convertisseur.Convertis(requete, lectures, false, pressePapier);
    FUZZ_VERIFIE(g != nullptr);
    std::uint32_t somme = 0;
    for (const multimots::ResultatMultiMots& r : g->mesResultats) {
        FUZZ_VERIFIE(r.mesElements.size() == 1);
        somme += r.maCardinalite;
    }
    FUZZ_VERIFIE(DonneNombreResultatsMultiMots(*g) == somme);
    // The generator holds no reading: it outlives the heap's next search.
    moteur->tas.Vide();
    FUZZ_VERIFIE(BienForme(g->GenereArticle()));
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* t : {"\x00pomme terre",
                          "\x00"
                          "chat noir",
                          "\x01le chat dort", "\x00pomme de terre",
                          "\x00"
                          "a & b",
                          "\x01<i>x</i> y \"z\"", "\x00l'eau de vie", "\x00pomme zorglubix",
                          "\x00un deux trois quatre cinq six sept huit neuf", "\x01\xE9t\xE9 chaud, \xAB hiver \xBB"}) {
        const std::string s(t, 1 + std::strlen(t + 1));
        graines.emplace_back(s.begin(), s.end());
    }
    return graines;
}

void fuzz::DemarreFuzz()
{
    (void)DonneMoteur();
}
