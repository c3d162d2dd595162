#include "engine/words/ConditionsHomophones.h"

#include <cstring>
#include <mutex>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableHomophones.h"
#include "settings/_Reglages.h"

namespace {

constexpr uint16_t kPronomSujet = 113;
constexpr uint16_t kDeterminant = 53;
constexpr uint16_t kNom = 45;
constexpr uint16_t kAdjectif = 51;
constexpr uint16_t kNomPropre = 68;
constexpr uint16_t kParticipePasse = 205;
constexpr uint16_t kAuxiliaire = 207;
constexpr uint16_t kDeuxPoints = 185;
constexpr uint16_t kArticleDefini = 1066;

const Analex* AnalexDe(const Mot* mot)
{
    return dynamic_cast<const Analex*>(mot->DonneAnalex());
}

// A reading the lexical stage made from another one (a correction or a
// confusion) rather than one the text gives as written.
bool EstAjoutee(const Mot* m)
{
    return m->DonneEcart() != 0 || m->ADrapeauAnalyse1();
}

bool EstApostropheOctet(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u == 39 || u == 96 || u == 171 || u == 212 || u == 213;
}

// The reading stands right after a hyphen token.
bool SuitTiret(const Mot* m)
{
    const Analex* a = AnalexDe(m);
    const int32_t avant = m->DonneDebut() - 1;
    if (a == nullptr || avant < 0 || avant >= a->DonneNbJetons()) return false;
    const char* texte = a->DonneTexteJeton(avant);
    return texte != nullptr && a->LongueurJeton(avant) == 1 && texte[0] == '-';
}

// The token's text starts with a capital.
bool JetonEnMajuscule(const Mot* m)
{
    const Analex* a = AnalexDe(m);
    if (a == nullptr || m->DonneDebut() < 0 || m->DonneDebut() >= a->DonneNbJetons()) return false;
    const char* texte = a->DonneTexteJeton(m->DonneDebut());
    if (texte == nullptr) return false;
    const unsigned char classe = ClasseCar(texte[0]);
    return classe == kClasseMajConsonne || classe == kClasseMajVoyelle;
}

const _Reglages* ReglagesDe(const Mot* m)
{
    const Analex* a = AnalexDe(m);
    return a != nullptr ? a->DonneReglages() : nullptr;
}

bool Predicat(Mot* m, void* f)
{
    return reinterpret_cast<bool (*)(const Mot*)>(f)(m);
}

template <class F>
Mot* Precedent(const Mot* m, F f)
{
    bool (*p)(const Mot*) = f;
    return m->ChercheMotPrecedent(&Predicat, reinterpret_cast<void*>(p));
}

template <class F>
Mot* Suivant(const Mot* m, F f)
{
    bool (*p)(const Mot*) = f;
    return m->ChercheMotSuivant(&Predicat, reinterpret_cast<void*>(p));
}

bool EstVerbeConjugue(const Mot* m)
{
    return m->EstVerbeFini();
}

bool EstParticipeNonAjoute(const Mot* m)
{
    return (m->DonneCategorie() == kParticipePasse || m->DonneCategorie() == kAuxiliaire) && !EstAjoutee(m);
}

// A subject pronoun that no other reading of its word competes with, made
// by no correction, with no finite verb before it.
bool EstPronomSujetSansVerbeAvant(const Mot* m)
{
    return m->DonneCategorie() == kPronomSujet && !SuitTiret(m) &&
           m->ChercheAutreLecture([](Mot*, void*) { return true; }, nullptr) == nullptr && !EstAjoutee(m) &&
           Precedent(m, EstVerbeConjugue) == nullptr;
}

bool EstNomOuAdjectifNonAjoute(const Mot* m)
{
    return (m->DonneCategorie() == kNom || m->DonneCategorie() == kAdjectif) && !EstAjoutee(m);
}

bool EstNomOuAdjectifMasculinNonAjoute(const Mot* m)
{
    return EstNomOuAdjectifNonAjoute(m) && (m->DonneGenre() & 1) != 0;
}

// A definite masculine (or plural) article written in full and in lower
// case, before a noun or an adjective it can go with: «le», «les».
bool EstDeterminantMasculinAvantNom(const Mot* m)
{
    if (m->DonneCategorie() != kDeterminant || !m->ATrait(kArticleDefini) || (m->DonneGenre() & 1) == 0 ||
        SuitTiret(m) || JetonEnMajuscule(m))
        return false;
    // The elided «l'» goes with any noun: «à l'hôtel» is right.
    const char* forme = m->DonneForme();
    const int32_t n = forme != nullptr ? static_cast<int32_t>(std::strlen(forme)) : 0;
    if (n == 0 || EstApostropheOctet(forme[n - 1])) return false;
    if (m->DonneNombre() != 1) return Suivant(m, EstNomOuAdjectifNonAjoute) != nullptr;
    return Suivant(m, EstNomOuAdjectifMasculinNonAjoute) != nullptr;
}

bool EstArticleDefiniFeminin(const Mot* m)
{
    return m->DonneCategorie() == kDeterminant && m->ATrait(kArticleDefini) && m->DonneGenre() == 2;
}

bool EstLexie1139(const Mot* m)
{
    return m->EstLexie(1139);
}

bool EstPrenomOuNomDeFamille(const Mot* m)
{
    return (m->DonneCategorie() == kNomPropre && m->ATraitSemantique(1783)) || m->ATraitSemantique(1726) ||
           m->ATrait(1213);
}

bool AvantMot1139(const Mot* m)
{
    return EstArticleDefiniFeminin(m) && Suivant(m, EstLexie1139) != nullptr;
}

bool AvantPrenom(const Mot* m)
{
    return EstArticleDefiniFeminin(m) && Suivant(m, EstPrenomOuNomDeFamille) != nullptr;
}

bool EstMot346Semantique1717(const Mot* m)
{
    return m->ATrait(346) && m->ATraitSemantique(1717);
}

bool EstLexie726OuTrait1416(const Mot* m)
{
    return m->EstLexie(lexie::heure) || m->ATrait(1416);
}

bool OrdinalAvant346(const Mot* m)
{
    return m->DonneCategorie() == 71 && Suivant(m, EstMot346Semantique1717) != nullptr;
}

bool NumeralAvant726(const Mot* m)
{
    return (m->DonneCategorie() == 71 || (m->DonneCategorie() == 69 && !m->EstLexie(lexie::unNombre))) &&
           Suivant(m, EstLexie726OuTrait1416) != nullptr;
}

bool EstDeuxPointsOu370(const Mot* m)
{
    return m->DonneCategorie() == kDeuxPoints || m->EstLexie(370);
}

bool EstNomDeLieu(const Mot* m)
{
    return m->DonneCategorie() == kNomPropre && (m->ATraitSemantique(1524) || m->ATraitSemantique(1647));
}

}  // namespace

bool SuitPronomOuPrecedeDeterminant(Mot* mot)
{
    if (SuitTiret(mot)) return Precedent(mot, EstPronomSujetSansVerbeAvant) != nullptr;
    const _Reglages* r = ReglagesDe(mot);
    const bool nonFrancophone = r != nullptr && r->auteur.nonFrancophone != 0;
    const bool determinant = (!nonFrancophone || (r != nullptr && r->auteur.habilete == 2)) &&
                             Suivant(mot, EstDeterminantMasculinAvantNom) != nullptr;
    return determinant || Precedent(mot, EstPronomSujetSansVerbeAvant) != nullptr;
}

bool PrecedeParticipe(Mot* mot)
{
    return !SuitPronomOuPrecedeDeterminant(mot) && Suivant(mot, EstParticipeNonAjoute) != nullptr;
}

bool AutreConfusionA(Mot* mot)
{
    const _Reglages* r = ReglagesDe(mot);
    if (r != nullptr && r->auteur.habilete == 2) return false;
    return !SuitPronomOuPrecedeDeterminant(mot) && Suivant(mot, EstParticipeNonAjoute) == nullptr &&
           Suivant(mot, EstDeuxPointsOu370) == nullptr && Suivant(mot, EstNomDeLieu) == nullptr &&
           Suivant(mot, NumeralAvant726) == nullptr && Suivant(mot, OrdinalAvant346) == nullptr &&
           Suivant(mot, AvantPrenom) == nullptr && Suivant(mot, AvantMot1139) == nullptr;
}

bool SuitTiretApresLexie202(Mot*)
{
    // The test also asks the fourth mark of the known lexeme 202 before the
    // hyphen, which our lexicon never sets.
    return false;
}

bool EstArticleLeSingulier(Mot* mot)
{
    return mot->EstLexie(lexie::leArticle) && mot->DonneNombre() == 1;
}

void EnregistreConditionsHomophones()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EnregistreConditionHomophoneMotParDefaut("MotSuitPronomOuPrecedeDeterminantSelonReglages",
                                                 &SuitPronomOuPrecedeDeterminant);
        EnregistreConditionHomophoneMotParDefaut("TesteMotConfusion2", &PrecedeParticipe);
        EnregistreConditionHomophoneMotParDefaut("TesteMotConfusion3", &AutreConfusionA);
        EnregistreConditionHomophoneMotParDefaut("TesteMotConfusion4", &SuitTiretApresLexie202);
        EnregistreConditionHomophoneMotParDefaut("TesteSuivantConfusion4", &EstArticleLeSingulier);
    });
}
