#include "dictionaries/InterfaceAnalex.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/containers/Tas.h"
#include "dictionaries/RechercheDicoAnagrammes.h"
#include "dictionaries/RechercheDicoPerso.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "engine/words/Analex.h"

InterfaceAnalex::InterfaceAnalex() : monTasAnalex(std::make_unique<Tas>(2048, 2048)) {}

InterfaceAnalex::~InterfaceAnalex()
{
    // The searches stop first (the main list's thread is joined), so that no
    // report reaches the messenger, the mutex or the list once they go; the
    // anagram search reads the main list's, it goes before it.
    maRechercheDicoAnagrammes.reset();
    maRechercheDicoZaduzodu.reset();
    maRechercheDicoPerso.reset();
    // Its posts still queued are withdrawn with it.
    monMessagerReceveurDonneProposition.reset();
    monAnalex.reset();
}

Analex* InterfaceAnalex::DonneAnalex()
{
    if (!monAnalex) {
        auto analex = std::make_unique<Analex>();
        // An analyser without its lexicon would answer every question with
        // nothing: the caller is told instead.
        if (!analex->Initialise()) return nullptr;
        monAnalex = std::move(analex);
    }
    return monAnalex.get();
}

namespace {

void CopieTexte(char* champ, const char* texte, int longueur)
{
    const int n =
        texte == nullptr || longueur <= 0 ? 0 : std::min(longueur, InterfaceAnalexAbs::MotResultat::kTailleTexte - 1);
    if (n > 0) std::memcpy(champ, texte, static_cast<std::size_t>(n));
    champ[n] = '\0';
}

}  // namespace

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultatTexte(std::int32_t noMot, const char* texte, int longueur,
                                                                    int categorie)
{
    auto* r = new MotResultat;
    r->noMot = noMot;
    r->noCateg = categorie;
    CopieTexte(r->mot, texte, longueur);
    if (noMot > 0 && noMot <= 999999) {
        if (Analex* analex = DonneAnalex(); analex != nullptr) {
            int n = 0;
            const char* canon = analex->DonneDefinition(noMot, &n);
            CopieTexte(r->fCanon, canon, n);
        }
    }
    return r;
}

// The articles' data are not read yet: no link is decoded, no article
// written, no word drawn (see the header).
bool InterfaceAnalex::DecodeLienHomographe(const UniChaine&, int*, UniChaine&)
{
    return false;
}

bool InterfaceAnalex::DecodeLienSynonyme(const UniChaine&, int*, UniChaine&)
{
    return false;
}

UniChaine InterfaceAnalex::GenereArticleDefinitions(const UniChaine&, int*, bool*, MotResultat*)
{
    return {};
}

UniChaine InterfaceAnalex::GenereEntete(const UniChaine&, MotResultat*)
{
    return {};
}

UniChaine InterfaceAnalex::GenereArticleSynonymes(const UniChaine&, int*, MotResultat*)
{
    return {};
}

UniChaine InterfaceAnalex::DonneMotAuHasard()
{
    return {};
}

UniChaine InterfaceAnalex::NormaliseRecherche(const UniChaine& texte)
{
    const std::u16string_view v = texte.Vue();
    std::u16string sortie;
    sortie.reserve(v.size());
    bool blanc = false;
    for (char16_t c : v) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0 || c == 0x202F) {
            blanc = !sortie.empty();
            continue;
        }
        if (blanc) sortie.push_back(u' ');
        blanc = false;
        sortie.push_back(c == 0x2019 ? u'\'' : c);
    }
    return UniChaine(sortie.data(), static_cast<int>(sortie.size()));
}
