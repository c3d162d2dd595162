/*
 * Answers word queries (readings of a form, related entries, definitions) from one shared state
 * that holds a memory pool, a lexical analyser and a table of readings. InitialiseAnalexLib must
 * succeed first; until then the queries return null or an empty result. A query copies the form
 * into the pool, has it analysed and hands out records whose handles lead back to the readings, so
 * that a later call can ask for related entries or a definition. Arrays and copied texts live in
 * the pool: the caller does not free them, and they end with DetruisRequetesMotsLib.
 */
#include "app/framework/RequetesMotsLib.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/LectureLib.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/UniCaractere.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/lexicon/PropRech.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

constexpr std::uint64_t kTasInitial = 6000;
constexpr std::uint64_t kTasBloc = 2000;
// The client code of the requests on a single form.
constexpr int kClientRequete = 6;
// The part of a word's entry that lists its related entries.
constexpr std::uint8_t kPartieApparentees = 48;

// The word-query state.
struct EtatRequetes {
    // Declared before the analyser so that it is destroyed after it, members being destroyed in
    // reverse order. DetruisRequetesMotsLib follows the same order by hand.
    std::unique_ptr<Tas> tas;
    std::unique_ptr<Analex> analex;
    // Keeps the result of the analyser's only initialisation. A later InitialiseAnalexLib finds
    // the analyser present and returns this value without trying again, until the state is
    // destroyed.
    bool initialise = false;
    // The readings given out, each designated by 1 + its index.
    std::vector<Mot*> lectures;
};

// Returned by reference so that the initialisation can fill the pointer and the destruction can
// empty it. It is null before the first and after the second.
std::unique_ptr<EtatRequetes>& Etat()
{
    static std::unique_ptr<EtatRequetes> etat;
    return etat;
}

bool EstPret()
{
    const std::unique_ptr<EtatRequetes>& e = Etat();
    return e != nullptr && e->tas != nullptr && e->analex != nullptr && e->initialise;
}

// The readings of a form in the pool (the form copied there first).
Liste* Lectures(EtatRequetes& e, const char* forme, std::int32_t longueur)
{
    // The analysis works on bytes that last as long as the pool, whatever the caller then does
    // with its own buffer.
    char* copie = e.tas->CopieChaine(forme, static_cast<std::uint64_t>(longueur));
    return e.analex->AnalyseForme(copie, longueur, false, false, true, true, false, true, kClientRequete, e.tas.get(),
                                  nullptr, 0);
}

// The reading a handle designates, or null.
Mot* LectureDe(const EtatRequetes& e, std::int32_t poignee)
{
    // Handle 1 designates index 0. Zero, negative values and handles beyond the table give null,
    // so a handle from the caller is checked before it is used as an index.
    return poignee > 0 && static_cast<std::size_t>(poignee) <= e.lectures.size()
               ? e.lectures[static_cast<std::size_t>(poignee) - 1]
               : nullptr;
}

// The handle of a reading, now in the table (0 for none).
std::int32_t Poignee(EtatRequetes& e, Mot* mot)
{
    if (mot == nullptr) return 0;
    // The table only grows until the state is destroyed, which keeps earlier handles valid. A
    // reading handed out twice gets two handles.
    e.lectures.push_back(mot);
    return static_cast<std::int32_t>(e.lectures.size());
}

// The definition text of a reading's lexeme, empty when it has none.
std::string Definition(Analex& analex, const Mot& mot)
{
    int longueur = 0;
    const char* texte = analex.DonneDefinition(mot.DonneNoLexie(), &longueur);
    return texte != nullptr && longueur > 0 ? std::string(texte, static_cast<std::size_t>(longueur)) : std::string();
}

// The lexeme's text of a reading: the one it supplies, else its entry
// form, copied into the pool; null when it has neither.
const char* TexteLexie(EtatRequetes& e, Mot& mot)
{
    if (const char* texte = mot.DonneTexteLexie(); texte != nullptr) return texte;
    char tampon[Mot::kTailleTamponTexte] = {};
    const char* forme = mot.DonneFormeCanonique(0, tampon);
    // The copy is needed because the form may lie in the local buffer, which ceases to exist on
    // return.
    return forme != nullptr ? e.tas->CopieChaine(forme, std::strlen(forme)) : nullptr;
}

}  // namespace

bool InitialiseAnalexLib()
{
    std::unique_ptr<EtatRequetes>& e = Etat();
    try {
        // Each part is created only if it is absent, so repeated calls keep the pool and the
        // handles already given out. Exceptions stop here and become false.
        if (e == nullptr) e = std::make_unique<EtatRequetes>();
        if (e->tas == nullptr) e->tas = std::make_unique<Tas>(kTasInitial, kTasBloc);
    } catch (...) {
        if (e != nullptr) e->tas.reset();
        return false;
    }
    try {
        if (e->analex == nullptr) {
            e->analex = std::make_unique<Analex>();
            e->initialise = e->analex->Initialise();
        }
        combi2::DonneDonneesCombi();
        return e->initialise;
    } catch (...) {
        return false;
    }
}

void AnalyseFormeLib(const char* forme, std::int32_t longueur, LectureLib*& lectures, std::int32_t& nombre)
{
    // Cleared before any test, so each early return leaves a null array and a count of 0.
    lectures = nullptr;
    nombre = 0;
    if (!EstPret() || forme == nullptr || longueur <= 0) return;
    EtatRequetes& e = *Etat();
    Liste* liste = Lectures(e, forme, longueur);
    if (liste == nullptr || liste->Grandeur <= 0) return;
    // Sized for the whole list, although cells without a reading are skipped: n counts the records
    // really built, which stay contiguous. The pool supplies raw memory, hence the placement new.
    auto* bloc =
        static_cast<LectureLib*>(e.tas->Alloue(sizeof(LectureLib) * static_cast<std::uint64_t>(liste->Grandeur)));
    std::int32_t n = 0;
    for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        auto* mot = static_cast<Mot*>(c->donnee);
        if (mot == nullptr) continue;
        LectureLib* l = new (&bloc[n]) LectureLib;
        l->numero = mot->DonneNoLexie();
        l->poignee = Poignee(e, mot);
        l->texteA = TexteLexie(e, *mot);
        l->texteB = mot->DonneFormeOriginale();
        ++n;
    }
    lectures = n > 0 ? bloc : nullptr;
    nombre = n;
}

void DonneLecturesApparentees(const LectureLib* lecture, LectureLib*& lectures, std::int32_t& nombre)
{
    lectures = nullptr;
    nombre = 0;
    // The record must come from an earlier query: its handle leads back to the reading. A record
    // whose handle is 0 has none and gives an empty result.
    if (!EstPret() || lecture == nullptr || lecture->numero == 0 || lecture->poignee == 0) return;
    EtatRequetes& e = *Etat();
    Mot* mot = LectureDe(e, lecture->poignee);
    if (mot == nullptr) return;
    int total = 0;
    // The result is a list of groups, each itself a list of entries. They are first flattened into
    // a vector, so that the block can be allocated once at its exact size.
    Liste* groupes =
        e.analex->DonneListeDefinitions(mot, kPartieApparentees, true, e.tas.get(), total, false, 0, false);
    std::vector<PropRech*> entrees;
    for (const Cellule* g = groupes != nullptr ? groupes->Debut : nullptr; g != nullptr; g = g->suivant) {
        const auto* groupe = static_cast<const Liste*>(g->donnee);
        for (const Cellule* c = groupe != nullptr ? groupe->Debut : nullptr; c != nullptr; c = c->suivant)
            if (c->donnee != nullptr) entrees.push_back(static_cast<PropRech*>(c->donnee));
    }
    if (entrees.empty()) return;
    auto* bloc = static_cast<LectureLib*>(e.tas->Alloue(sizeof(LectureLib) * entrees.size()));
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        LectureLib* l = new (&bloc[i]) LectureLib;
        l->numero = entrees[i]->DonneNoEntree();
        // An entry that yields no reading gets handle 0 but keeps its place in the array. Its
        // number and text remain usable, but no further query can start from it.
        l->poignee = Poignee(e, entrees[i]->DonneMot(e.analex.get(), e.tas.get()));
        l->texteA = entrees[i]->DonneTexte(e.tas.get());
        l->texteB = l->texteA;
    }
    lectures = bloc;
    nombre = static_cast<std::int32_t>(entrees.size());
}

const char* DonneDefinitionMotLib(const char* forme)
{
    if (!EstPret()) return nullptr;
    EtatRequetes& e = *Etat();
    // The form is held whole, whatever its length.
    const std::string copie = forme != nullptr ? forme : "";
    // A null or empty form skips the analysis and gets the same answer as an unknown word.
    Liste* liste = copie.empty() ? nullptr : Lectures(e, copie.c_str(), static_cast<std::int32_t>(copie.size()));
    const Mot* premier =
        liste != nullptr && liste->Debut != nullptr ? static_cast<const Mot*>(liste->Debut->donnee) : nullptr;
    // This message is a static literal while the definition below is a pool copy; the caller must
    // free neither. Null is returned only when the state is not ready.
    if (premier == nullptr) return "-- Mot inconnu. --";
    const std::string definition = Definition(*e.analex, *premier);
    return e.tas->CopieChaine(definition.data(), definition.size());
}

const char* DonneDefinitionLectureLib(const LectureLib* lecture)
{
    if (!EstPret()) return nullptr;
    EtatRequetes& e = *Etat();
    const Mot* mot = nullptr;
    if (lecture != nullptr && lecture->poignee > 0 && static_cast<std::size_t>(lecture->poignee) <= e.lectures.size())
        mot = e.lectures[static_cast<std::size_t>(lecture->poignee) - 1];
    // The message is written in Mac Roman like the definitions, because the conversion below
    // applies to both. It is returned for a null record or a handle outside the table.
    const std::string texte =
        mot != nullptr ? Definition(*e.analex, *mot) : std::string("-- Librairie non-initialisée --"_mr);
    char* copie = e.tas->CopieChaine(texte.data(), texte.size());
    // Converted in the pool copy, so the analyser's own text is not altered.
    ConvertisMacVersWindows(copie, static_cast<std::int32_t>(texte.size()), copie);
    return copie;
}

int InitialiseCaracteresLib()
{
    // Does not depend on the word-query state and can be called without it.
    UniCaractere::InitialiseLesTables();
    return 1;
}

void DetruisRequetesMotsLib()
{
    std::unique_ptr<EtatRequetes>& e = Etat();
    if (e == nullptr) return;
    // The table holds plain pointers to readings, so it is emptied before the analyser and the
    // pool go. Every handle, array and pool text given out becomes invalid here;
    // InitialiseAnalexLib can then build a new state.
    e->lectures.clear();
    e->analex.reset();
    e->tas.reset();
    e.reset();
}
