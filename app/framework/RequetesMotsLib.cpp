#include "app/framework/RequetesMotsLib.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/ConversionsEnAttente.h"
#include "app/framework/LectureLib.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/UniCaractere.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

constexpr std::uint64_t kTasInitial = 6000;
constexpr std::uint64_t kTasBloc = 2000;
// The client code of the requests on a single form.
constexpr int kClientRequete = 6;

// The word-query state.
struct EtatRequetes {
    std::unique_ptr<Tas> tas;
    std::unique_ptr<Analex> analex;
    bool initialise = false;
    // The readings given out, each designated by 1 + its index.
    std::vector<Mot*> lectures;
};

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
    char* copie = e.tas->CopieChaine(forme, static_cast<std::uint64_t>(longueur));
    return e.analex->AnalyseForme(copie, longueur, false, false, true, true, false, true, kClientRequete, e.tas.get(),
                                  nullptr, 0);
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
    return forme != nullptr ? e.tas->CopieChaine(forme, std::strlen(forme)) : nullptr;
}

}  // namespace

bool InitialiseAnalexLib()
{
    std::unique_ptr<EtatRequetes>& e = Etat();
    try {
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
    lectures = nullptr;
    nombre = 0;
    if (!EstPret() || forme == nullptr || longueur <= 0) return;
    EtatRequetes& e = *Etat();
    Liste* liste = Lectures(e, forme, longueur);
    if (liste == nullptr || liste->Grandeur <= 0) return;
    auto* bloc = static_cast<LectureLib*>(e.tas->Alloue(sizeof(LectureLib) * static_cast<std::uint64_t>(liste->Grandeur)));
    std::int32_t n = 0;
    for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        auto* mot = static_cast<Mot*>(c->donnee);
        if (mot == nullptr) continue;
        LectureLib* l = new (&bloc[n]) LectureLib;
        e.lectures.push_back(mot);
        l->numero = mot->DonneNoLexie();
        l->poignee = static_cast<std::int32_t>(e.lectures.size());
        l->texteA = TexteLexie(e, *mot);
        l->texteB = mot->DonneFormeOriginale();
        ++n;
    }
    lectures = n > 0 ? bloc : nullptr;
    nombre = n;
}

const char* DonneDefinitionMotLib(const char* forme)
{
    if (!EstPret()) return nullptr;
    EtatRequetes& e = *Etat();
    // The form is held whole, whatever its length.
    const std::string copie = forme != nullptr ? forme : "";
    Liste* liste = copie.empty() ? nullptr : Lectures(e, copie.c_str(), static_cast<std::int32_t>(copie.size()));
    const Mot* premier = liste != nullptr && liste->Debut != nullptr ? static_cast<const Mot*>(liste->Debut->donnee)
                                                                     : nullptr;
    if (premier == nullptr) return "-- Mot inconnu. --";
    const std::string definition = Definition(*e.analex, *premier);
    return e.tas->CopieChaine(definition.data(), definition.size());
}

const char* DonneDefinitionLectureLib(const LectureLib* lecture)
{
    if (!EstPret()) return nullptr;
    EtatRequetes& e = *Etat();
    const Mot* mot = nullptr;
    if (lecture != nullptr && lecture->poignee > 0 &&
        static_cast<std::size_t>(lecture->poignee) <= e.lectures.size())
        mot = e.lectures[static_cast<std::size_t>(lecture->poignee) - 1];
    const std::string texte = mot != nullptr ? Definition(*e.analex, *mot)
                                             : std::string("-- Librairie non-initialisée --"_mr);
    char* copie = e.tas->CopieChaine(texte.data(), texte.size());
    ConvertisMacVersWindowsEnAttente(copie, static_cast<std::int32_t>(texte.size()), copie);
    return copie;
}

int InitialiseCaracteresLib()
{
    UniCaractere::InitialiseLesTables();
    return 1;
}

void DetruisRequetesMotsLib()
{
    std::unique_ptr<EtatRequetes>& e = Etat();
    if (e == nullptr) return;
    e->lectures.clear();
    e->analex.reset();
    e->tas.reset();
    e.reset();
}
