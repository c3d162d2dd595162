// The synonyms part of a definitions entry (its payload, sub-kind first),
// decoded into a tree and written as the synonyms article: a damaged part
// gives no tree or a whole one, never a read outside its bytes, and the
// article of any tree is well-formed XML.
#include <libxml/parser.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "dictionaries/articles/XMLConvertisseurSynonymes.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "engine/lexicon/ArbreSyn.h"
#include "engine/lexicon/PartieSynonymes.h"
#include "tests/fuzz/Harnais.h"

namespace {

void VerifieSens(const SensSyn& s, int profondeur)
{
    FUZZ_VERIFIE(profondeur <= kProfondeurMaxSynonymes);
    FUZZ_VERIFIE(s.nbGroupes >= 0 && s.nbSousSens >= 0 && s.nbMarques >= 0);
    if (s.glose != nullptr) FUZZ_VERIFIE(std::strlen(s.glose) <= 255);
    for (int32_t i = 0; i < s.nbGroupes; ++i) {
        FUZZ_VERIFIE(s.groupes[i].nbMots >= 0);
        for (int32_t j = 0; j < s.groupes[i].nbMots; ++j) FUZZ_VERIFIE(s.groupes[i].mots[j].mot != nullptr);
    }
    for (int32_t i = 0; i < s.nbSousSens; ++i) VerifieSens(s.sousSens[i], profondeur + 1);
}

bool BienForme(const std::string& xml)
{
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "article.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    xmlFreeDoc(doc);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // The bytes in a buffer of their own size, so that a read past them is
    // caught.
    std::vector<uint8_t> octets(donnees, donnees + taille);
    Tas tas(4096, 4096);
    const ArbreSyn* arbre = DecodePartieSynonymes(octets.data(), octets.size(), &tas);
    if (arbre == nullptr) return 0;
    FUZZ_VERIFIE(arbre->nbGroupes >= 0 && arbre->nbMarques >= 0);
    for (int32_t g = 0; g < arbre->nbGroupes; ++g)
        for (int32_t s = 0; s < arbre->groupes[g].nbSens; ++s) VerifieSens(arbre->groupes[g].sens[s], 1);
    XMLGenerateurSynonymes generateur;
    generateur.maNature = true;
    XMLConvertisseurSynonymes().RemplisModele(arbre, generateur);
    FUZZ_VERIFIE(generateur.DonneNbMots() >= 0);
    const std::string article = generateur.GenereArticle(2).PreteCString(UniChaine::kCodageUTF8);
    FUZZ_VERIFIE(BienForme(article));
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    ArbreSynSource a;
    a.marques = {90, 150, 149};
    SensSynSource s;
    s.glose = "glose <b>";
    s.marques = {103, 117};
    s.groupes = {GroupeMotsSynSource{{{"a&b", 3}, {"c\"d", 0}}, "ctx", ';'},
                 GroupeMotsSynSource{{{"pomme de terre", 7}}, "", 'F'}};
    SensSynSource hyper;
    hyper.relation = 7;
    hyper.groupes = {GroupeMotsSynSource{{{"genre", 1}}, "", ','}};
    hyper.sousSens = {SensSynSource{0, 6, {}, "", {GroupeMotsSynSource{{{"sorte", 2}}, "", 'F'}}, {}}};
    s.sousSens = {hyper};
    a.groupes = {GroupeSynSource{"1 se dire", {s}}, GroupeSynSource{"", {s}}};
    std::vector<fuzz::Octets> graines;
    for (const ArbreSynSource& arbre : {a, ArbreSynSource{}}) {
        std::vector<uint8_t> partie = EncodePartieSynonymes('S', arbre);
        if (partie.size() > 3) graines.emplace_back(partie.begin() + 3, partie.end());
    }
    return graines;
}
