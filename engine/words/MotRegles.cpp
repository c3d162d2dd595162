// The word queries and corrections that the grammar rules ask of a reading:
// units and their prefixes, the parts of a number in figures and its
// rewriting, the possessor person, the removal and superfluous marks, and the
// fixed word put in place of a faulty one.

#include <cstring>
#include <memory>
#include <string>

#include "base/bytes/FormatageTextes.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesAnalexMot.h"
#include "engine/words/TableMotsEternels.h"
#include "settings/_Reglages.h"

namespace {

// Answers and corrects from the traits and the written form of one reading. The unit queries rest
// on DonnePrefixeUnite, which recognises a leading prefix; DonneUniteAvecPrefixe then asks the
// analyser for readings of the form it composes. DonneTexteEntier and DonneTexteDecimales take a
// number apart into plain digits, and FixeValeurChiffres composes one again from such digits.
// Corrections made in place end with MetsModifie, while RemplaceParMotEternel attaches a new
// reading and links it back to the old one.
constexpr uint16_t kTraitUnite = 1198;
// The prefixes of the SI ranks 1 to 8.
constexpr char kPrefixesUnite[] = "kMGTPEZY";
// The fixed word written «.» (its number is the run-of-signs placeholder).
constexpr int kMotEternelPoint = 94;
constexpr uint16_t kCategoriePoint = 180;

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Whether `texte` is one of the items of a list text (commas, semicolons and
// blanks separate them).
bool ListeContient(const char* liste, const char* texte)
{
    // An empty text belongs to no list. This also keeps the empty item left by a trailing
    // separator from matching.
    if (liste == nullptr || texte == nullptr || *texte == 0) return false;
    const size_t n = std::strlen(texte);
    const char* p = liste;
    while (*p != 0) {
        while (*p == ',' || *p == ';' || *p == ' ') ++p;
        const char* debut = p;
        while (*p != 0 && *p != ',' && *p != ';' && *p != ' ') ++p;
        // The lengths are compared first, so «km» does not match the item «kmh» through its first
        // two letters.
        if (static_cast<size_t>(p - debut) == n && std::strncmp(debut, texte, n) == 0) return true;
    }
    return false;
}

// Whether one of the abbreviation traits of `mot` lists `texte`.
bool ListeAbreviations(const Mot* mot, const char* texte)
{
    static constexpr uint16_t kTraits[] = {337, 338, 339, 345, 346};
    char liste[Mot::kTailleTamponTexte];
    for (uint16_t t : kTraits) {
        // A trait the word lacks is skipped before the copy, so the buffer, which every trait
        // reuses, is searched only after it has been filled.
        if (!mot->ATrait(t)) continue;
        mot->CopieTexteTrait(t, liste, sizeof liste);
        if (ListeContient(liste, texte)) return true;
    }
    return false;
}

bool EstNombreEnChiffres(const Mot* mot)
{
    const uint16_t c = mot->DonneCategorie();
    return (c == 71 || c == 75) && mot->DonneForme() != nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Marks

void Mot::MarqueASupprimer()
{
    // Only marks the reading, which stays where it is; EstASupprimer reads the mark back.
    MetsIndicateurs(kIndicateurASupprimer, true);
    MetsModifie(true);
}

bool Mot::EstASupprimer() const
{
    return AIndicateurs(kIndicateurASupprimer);
}

void Mot::MarqueSuperflu()
{
    MetsIndicateurs(kIndicateurSuperflu, true);
    MetsModifie(true);
}

// ---------------------------------------------------------------------------
// Conjugation

bool Mot::PeutSeConjuguer(uint16_t /*personnes*/, uint16_t /*nombre*/) const
{
    // The general answer: a plain reading does not conjugate, whatever person or number is asked.
    return false;
}

// ---------------------------------------------------------------------------
// Abbreviations and units

bool Mot::AdmetAbreviation(const Mot* autre) const
{
    if (autre == nullptr || autre->DonneForme() == nullptr) return false;
    // One-way: the traits of this word are searched for the form of the other, so swapping the two
    // may change the answer.
    return ListeAbreviations(this, autre->DonneForme());
}

uint8_t Mot::DonnePrefixeUnite() const
{
    const char* forme = DonneForme();
    // A single character cannot be a prefix, as no unit would remain after it: «m» has rank 0. The
    // test for an empty form also matters to strchr, which would find the terminating zero.
    if (forme == nullptr || forme[0] == 0 || forme[1] == 0 || !ATrait(kTraitUnite)) return 0;
    const char* p = std::strchr(kPrefixesUnite, forme[0]);
    // Ranks start at 1 to leave 0 for no prefix: «km» gives 1, «GHz» gives 3.
    return p != nullptr ? static_cast<uint8_t>(p - kPrefixesUnite + 1) : 0;
}

bool Mot::EstMultipleDe(const Mot* autre, uint8_t* rang) const
{
    // Cleared before any test, so that every refusal leaves 0 in *rang.
    if (rang != nullptr) *rang = 0;
    if (autre == nullptr || autre == this || autre->DonneForme() == nullptr) return false;
    const uint8_t r = DonnePrefixeUnite();
    if (r == 0) return false;
    // A nonzero rank guarantees at least two characters, so the base is never empty.
    const char* base = DonneForme() + 1;
    // The base may be the form of the other unit or one of its listed abbreviations.
    if (std::strcmp(base, autre->DonneForme()) != 0 && !ListeAbreviations(autre, base)) return false;
    if (rang != nullptr) *rang = r;
    return true;
}

Mot* Mot::DonneUniteAvecPrefixe(uint8_t rang) const
{
    const char* forme = DonneForme();
    if (forme == nullptr || forme[0] == 0 || rang > 8 || !ATrait(kTraitUnite)) return nullptr;
    // Its own prefix is removed before the new one is added, so they do not pile up: «km» with
    // rank 2 becomes «m», then «Mm»; with rank 0 it stays «m».
    std::string cherchee = DonnePrefixeUnite() != 0 ? std::string(forme + 1) : std::string(forme);
    if (rang != 0) cherchee.insert(cherchee.begin(), kPrefixesUnite[rang - 1]);
    // The prefix asked for is the one already there: the reading is its own answer and no lookup
    // is made.
    if (cherchee == forme) return const_cast<Mot*>(this);
    ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    if (analex == nullptr) return nullptr;
    Liste* lectures = analex->DonneLecturesForme(cherchee.data(), static_cast<int>(cherchee.size()), DonneTasMot());
    for (Cellule* c = lectures != nullptr ? lectures->Debut : nullptr; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        // The form is compared exactly, case included, since «Mm» and «mm» are different units.
        if (m != nullptr && m->ATrait(kTraitUnite) && m->DonneForme() != nullptr &&
            std::strcmp(m->DonneForme(), cherchee.c_str()) == 0)
            return m;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Numbers in figures

std::string Mot::DonneTexteEntier() const
{
    int32_t parties[2];
    if (!EstNombreEnChiffres(this) || DonnePartiesNombre(parties, 2) != 2) return {};
    std::string entier;
    // parties[0] is the exclusive end of the integer part. Keeping digits alone drops the group
    // separators: «12 500,75» gives 12500.
    for (int32_t i = 0; i < parties[0]; ++i)
        if (EstChiffre(maFormeEcrite[i])) entier += maFormeEcrite[i];
    return entier;
}

std::string Mot::DonneTexteDecimales() const
{
    int32_t parties[2];
    if (!EstNombreEnChiffres(this) || DonnePartiesNombre(parties, 2) != 2) return {};
    std::string decimales;
    // Starts one past parties[0] to step over the decimal mark; the same number gives 75.
    for (int32_t i = parties[0] + 1; i < parties[1]; ++i)
        if (EstChiffre(maFormeEcrite[i])) decimales += maFormeEcrite[i];
    return decimales;
}

char Mot::SeparateurGroupes(const _Reglages* reglages, size_t n)
{
    if (reglages == nullptr) return 0;
    // Four digits have their own setting, so 1500 may stay closed up while 15000 is grouped.
    const uint8_t v = n == 4 ? reglages->espacements.espaceNombreDe4Chiffres : reglages->espacements.espaceTriades;
    return v == 0 ? 0 : v == 1 ? ' ' : v == 5 ? 5 : static_cast<char>(0xCA);
}

bool Mot::FixeValeurChiffres(const std::string& entier, const std::string& decimales)
{
    if (!EstNombreEnChiffres(this) || entier.empty()) return false;
    // Both parts are checked before anything is written, so a refusal leaves the number as it was.
    // Separators are refused too: the caller gives bare digits.
    for (char c : entier + decimales)
        if (!EstChiffre(c)) return false;
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    const _Reglages* reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
    // Null, not an empty text, says that there is no decimal part.
    const std::unique_ptr<char[]> texte(ComposeChaine(entier.c_str(), decimales.empty() ? nullptr : decimales.c_str(),
                                                      SeparateurGroupes(reglages, entier.size()), ',', "", false,
                                                      false));
    if (texte == nullptr) return false;
    RemplaceForme(texte.get(), 0);
    // Set or cleared with the new value: going from 2,5 to 3 removes the indicator.
    MetsIndicateurs(kIndicateurNombreDecimal, !decimales.empty());
    MetsModifie(true);
    return true;
}

// ---------------------------------------------------------------------------
// Possessives

uint8_t Mot::DonnePersonnePossesseur() const
{
    if (!ATrait(1072) && DonneCategorie() != 123) return 0;
    const uint16_t p = DonnePersonnesLexie();
    // Only a single person is an answer: a combined value such as 3 (1 and 2) gives 0.
    return p == 1 || p == 2 || p == 4 ? static_cast<uint8_t>(p) : 0;
}

// ---------------------------------------------------------------------------
// Fixed words

Mot* Mot::RemplaceParMotEternel(int n, uint16_t categorie)
{
    // The replacement is made in the same Tas as this reading; without one there is nothing to
    // build it in.
    Tas* tas = DonneTasMot();
    if (tas == nullptr) return nullptr;
    Mot* nouveau = nullptr;
    if (n == kMotEternelPoint) {
        // The sign's own reading, from the lexicon.
        ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
        Liste* lectures = analex != nullptr ? analex->DonneLecturesForme(".", 1, tas) : nullptr;
        for (Cellule* c = lectures != nullptr ? lectures->Debut : nullptr; c != nullptr && nouveau == nullptr;
             c = c->suivant) {
            auto* lecture = static_cast<Mot*>(c->donnee);
            // The first reading of category 180 is kept and ends the loop; other readings of the
            // sign are passed over.
            if (lecture != nullptr && lecture->DonneCategorie() == kCategoriePoint) nouveau = lecture;
        }
    } else {
        // A number outside the table does not fail: it gives the fallback word.
        const bool horsTable = n < 1 || n > TableMotsEternels::kDerniereLexieEternelle;
        nouveau = CreeMotEternel(horsTable ? TableMotsEternels::kNumeroRepli : n, tas, DonneAnalex());
    }
    // Up to here this reading is untouched, so a null answer means that nothing was replaced.
    if (nouveau == nullptr) return nullptr;
    // The category asked for prevails over the one the new reading came with, even for the point,
    // which was chosen by its category 180.
    nouveau->MetsCategorie(categorie);
    AttacheA(nouveau);
    // The link back marks the new word as associated, which among other things makes
    // EstExcluDuNomPropre refuse it.
    nouveau->MetsMotAssocie(this);
    return nouveau;
}
