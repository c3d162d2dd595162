/*
 * Makes the analyser on demand, builds word records, has articles written and tidies search text.
 * The article methods share one path: EcrisArticle finds the installed services, RecordArticle
 * settles which record to use, and the services return the text. Two pools, for definitions and
 * for synonyms, are kept by the object and handed out emptied. The destructor releases the members
 * in a fixed order, because the searches report to other members.
 */
#include "dictionaries/InterfaceAnalex.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/containers/Tas.h"
#include "base/io/TableHasard.h"
#include "dictionaries/RechercheDicoAnagrammes.h"
#include "dictionaries/RechercheDicoPerso.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "dictionaries/ServicesArticlesDico.h"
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
        // Built in a local and kept only once initialised: after a failure the member stays null
        // and the next call starts afresh.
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
    // The source need not end with a NUL, but must have `longueur` readable bytes. A longer text
    // is cut to kTailleTexte - 1, leaving room for the terminator; a null text or a length of 0 or
    // less gives an empty field.
    const int n =
        texte == nullptr || longueur <= 0 ? 0 : std::min(longueur, InterfaceAnalexAbs::MotResultat::kTailleTexte - 1);
    if (n > 0) std::memcpy(champ, texte, static_cast<std::size_t>(n));
    champ[n] = '\0';
}

}  // namespace

InterfaceAnalex::MotResultat* InterfaceAnalex::CreeMotResultatTexte(std::int32_t noMot, const char* texte, int longueur,
                                                                    int categorie)
{
    // The caller owns the record returned.
    auto* r = new MotResultat;
    r->noMot = noMot;
    r->noCateg = categorie;
    CopieTexte(r->mot, texte, longueur);
    // Outside 1 to 999999 no definition is asked for and the analyser is not even made. Without an
    // analyser the record is still returned, with fCanon not filled in.
    if (noMot > 0 && noMot <= 999999) {
        if (Analex* analex = DonneAnalex(); analex != nullptr) {
            int n = 0;
            const char* canon = analex->DonneDefinition(noMot, &n);
            CopieTexte(r->fCanon, canon, n);
        }
    }
    return r;
}

bool InterfaceAnalex::DecodeLienHomographe(const UniChaine& lien, int* numero, UniChaine& mot)
{
    // Without installed services the answer is false and neither output is touched.
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    return services != nullptr && services->DecodeLienHomographe(lien, numero, mot);
}

bool InterfaceAnalex::DecodeLienSynonyme(const UniChaine& lien, int* numero, UniChaine& mot)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    return services != nullptr && services->DecodeLienSynonyme(lien, numero, mot);
}

namespace {

// The record an article is written for: the caller's, validated, or the
// lookup of the text (owned by `garde`).
InterfaceAnalex::MotResultat& RecordArticle(InterfaceAnalex& interface, const UniChaine& texte,
                                            InterfaceAnalex::MotResultat* resultat,
                                            std::unique_ptr<InterfaceAnalex::MotResultat>& garde)
{
    if (resultat != nullptr) {
        // The caller's own record is completed in place, so the caller sees the changes.
        interface.CompleteMotResultat(*resultat);
        return *resultat;
    }
    // The lookup works on a copy; the caller's text stays as it was.
    UniChaine t = texte;
    garde.reset(interface.ChercheMotResultat(t, true));
    return *garde;
}

}  // namespace

namespace {

// An article of the installed services for the record of the articles
// (RecordArticle); empty without services.
template <class Ecris>
UniChaine EcrisArticle(InterfaceAnalex& interface, const UniChaine& texte, InterfaceAnalex::MotResultat* resultat,
                       Ecris ecris)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr) return {};
    // Declared here so that a looked-up record lives through the call to `ecris`; it is freed once
    // the article has been returned. It stays empty when the caller gave a record.
    std::unique_ptr<InterfaceAnalex::MotResultat> garde;
    return ecris(*services, RecordArticle(interface, texte, resultat, garde));
}

}  // namespace

UniChaine InterfaceAnalex::GenereArticleDefinitions(const UniChaine& texte, int* nb, bool* variante,
                                                    MotResultat* resultat)
{
    return EcrisArticle(*this, texte, resultat, [&](ServicesArticlesDico& s, MotResultat& r) {
        // A null `variante` counts as false; the flag is read here, not written.
        return s.EcrisDefinitions(*this, r, texte, variante != nullptr && *variante, nb);
    });
}

UniChaine InterfaceAnalex::GenereEntete(const UniChaine& texte, MotResultat* resultat)
{
    return EcrisArticle(*this, texte, resultat,
                        [&](ServicesArticlesDico& s, MotResultat& r) { return s.EcrisEntete(r, texte); });
}

UniChaine InterfaceAnalex::GenereArticleSynonymes(const UniChaine& texte, int* nb, MotResultat* resultat)
{
    return EcrisArticle(*this, texte, resultat,
                        [&](ServicesArticlesDico& s, MotResultat& r) { return s.EcrisSynonymes(*this, r, texte, nb); });
}

UniChaine InterfaceAnalex::GenereArticleHistorique(const UniChaine& texte, int* nb, MotResultat* resultat)
{
    return EcrisArticle(*this, texte, resultat, [&](ServicesArticlesDico& s, MotResultat& r) {
        return s.EcrisHistorique(*this, r, texte, nb);
    });
}

UniChaine InterfaceAnalex::DonneMotAuHasard()
{
    if (DonneAnalex() == nullptr) return {};
    for (int essai = 0; essai < kTiragesMax; ++essai) {
        // Adding 1 keeps a clock still at 0 from making every product 0. The arithmetic is
        // unsigned, so a large product wraps round instead of overflowing.
        const auto tirage = static_cast<unsigned long>(std::rand()) * static_cast<unsigned long>(std::clock() + 1);
        const auto numero = static_cast<std::int32_t>(tirage % static_cast<unsigned long>(kBorneLexiesHasard));
        // The remainder runs from 0 to kBorneLexiesHasard - 1, and 0 is not accepted as a lexeme.
        // Such a draw still uses up an attempt.
        if (numero <= 0) continue;
        std::unique_ptr<MotResultat> r(CreeMotResultat(numero, 0, nullptr, 4));
        // A record without a written word means another draw; after kTiragesMax attempts the
        // result is an empty text.
        if (r->mot[0] != '\0') return UniChaine(r->mot, UniChaine::kCodageMacRoman);
    }
    return {};
}

Tas* InterfaceAnalex::DonneTasDefinitions()
{
    if (!monTasDef) monTasDef = std::make_unique<Tas>(512, 512);
    // OublieLectures gets the pool before its contents go. The same pool is returned at each call,
    // so whatever an earlier caller placed in it is lost.
    OublieLectures(monTasDef.get());
    monTasDef->Vide();
    return monTasDef.get();
}

Tas* InterfaceAnalex::DonneTasSynonymes()
{
    // A pool of its own: asking for it leaves what was placed in the definitions pool intact.
    if (!monTasSyn) monTasSyn = std::make_unique<Tas>(512, 512);
    OublieLectures(monTasSyn.get());
    monTasSyn->Vide();
    return monTasSyn.get();
}

UniChaine InterfaceAnalex::NormaliseRecherche(const UniChaine& texte)
{
    const std::u16string_view v = texte.Vue();
    std::u16string sortie;
    sortie.reserve(v.size());
    bool blanc = false;
    for (char16_t c : v) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0 || c == 0x202F) {
            // A blank is only noted here and written before the next visible character. Runs thus
            // shrink to one space, and leading and trailing blanks vanish: "  a \t b " becomes "a
            // b".
            blanc = !sortie.empty();
            continue;
        }
        if (blanc) sortie.push_back(u' ');
        blanc = false;
        // The typographic apostrophe becomes the straight one, so both spellings of "l'eau" give
        // the same search text.
        sortie.push_back(c == 0x2019 ? u'\'' : c);
    }
    return UniChaine(sortie.data(), static_cast<int>(sortie.size()));
}
