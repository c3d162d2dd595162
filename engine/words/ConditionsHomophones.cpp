#include "engine/words/ConditionsHomophones.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/FormesVerbales.h"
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
// confusion) rather than one the text gives as written (an acronym's
// proper noun aside: EstSigleInconnu).
bool EstAjoutee(const Mot* m)
{
    return (m->DonneEcart() != 0 || m->ADrapeauAnalyse1()) && !EstSigleInconnu(m);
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

std::string TexteEcrit(const Mot* m);

// A reading as the text writes it: no correction, no reading laid for a
// confusion (level 1 to 4), no present participle the form cannot be
// (EstParticipePresentSansForme).
bool EstLectureEcrite(const Mot* m)
{
    const uint8_t niveau = m->DonneNiveau();
    return !EstAjoutee(m) && !(niveau >= 1 && niveau <= 4) && !EstParticipePresentSansForme(m);
}

bool EstVerbeFiniEcrit(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c == 151 || c == 206 || c == kAuxiliaire) && (m->DonneModes() & (1 | 2 | 4 | 8)) != 0;
}

bool EstInfinitifEcrit(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c == 151 || c == 206 || c == kAuxiliaire) && (m->DonneModes() & 16) != 0;
}

// The word beside the reading `m`, before it (`avant`) or after it: its
// readings as written that end where `m` starts and start where the
// shortest of them does, or that start where `m` ends and end where the
// shortest of them does (a word spans few tokens; a reading over several
// words is not the word right beside).
std::vector<Mot*> MotVoisin(const Mot* m, bool avant)
{
    std::vector<Mot*> lectures;
    const auto garde = [](Mot* candidat, void* a) {
        if (EstLectureEcrite(candidat)) static_cast<std::vector<Mot*>*>(a)->push_back(candidat);
        return false;
    };
    if (avant)
        m->ChercheMotPrecedent(garde, &lectures);
    else
        m->ChercheMotSuivant(garde, &lectures);
    int32_t bord = -1;
    for (const Mot* l : lectures) {
        const int32_t b = avant ? l->DonneDebut() : l->DonneFin();
        if (bord < 0 || (avant ? b > bord : b < bord)) bord = b;
    }
    std::erase_if(lectures, [bord, avant](const Mot* l) { return (avant ? l->DonneDebut() : l->DonneFin()) != bord; });
    return lectures;
}

// The word as the text writes it (its form for a reading of no sentence).
std::string TexteEcrit(const Mot* m)
{
    int32_t longueur = 0;
    if (const char* t = DonneTexteMot(m, &longueur); t != nullptr && longueur > 0)
        return std::string(t, static_cast<std::size_t>(longueur));
    const char* f = m->DonneForme();
    return f != nullptr ? f : "";
}

// The same in lower case (ASCII and «À»).
std::string FormeMinuscule(const Mot* m)
{
    std::string forme = TexteEcrit(m);
    for (char& c : forme) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '\xCB') c = '\x88';
    }
    return forme;
}

// Whether a word written «est» after the readings `avant` (the word before
// it; none at the sentence's start) is the verb «être» rather than the noun
// of the cardinal point: the noun follows a determiner, a preposition («à
// l’est», «vent d’est»), a hyphen or another cardinal point («nord-est»,
// «sud est»).
bool EstVerbeApres(const std::vector<Mot*>& avant)
{
    if (avant.empty()) return true;
    const std::string mot = FormeMinuscule(avant.front());
    if (mot.empty() || mot == "nord" || mot == "sud" || mot.back() == '-') return false;
    return std::none_of(avant.begin(), avant.end(), [](const Mot* l) {
        const uint16_t c = l->DonneCategorie();
        return c == kDeterminant || (c >= 4 && c <= 9) || c == 43;
    });
}

// Whether the clause before the reading `m` already holds its finite verb,
// the clause opening the sentence or after a comma: the walk of the
// homophone choice's supports, on the lexical stage's readings, so that a
// reading the choice can never take is not laid (the readings it lays stay
// in the chart, where another detection's evidence meets them). The word
// right before `m` is no pronoun, determiner, preposition, conjunction nor
// punctuation; back to the clause's start (a punctuation mark or a
// coordinating conjunction), a word whose readings as written are all
// finite verbs is the clause's verb, unless capitalised past the sentence's
// start (a label, a title), and so is «est» where the word before cannot
// open the noun of the cardinal point (EstVerbeApres); the clause holds no word that opens a
// subordinate or relative clause (the verb seen may be that clause's) and
// no infinitive before its verb that could head the subject («partir est
// mourir un peu»). A clause longer than 24 words is left unjudged.
// `relative`: the walk goes on past a relative «qui» (after no
// preposition) once it saw the relative's own finite verb, for the main
// clause's verb before the antecedent («ce sont des fichiers qui
// contiennent des réglages est des préférences»), as the homophone
// choice's walk does.
bool PropositionAvecVerbeAvant(const Mot* m, bool relative = false)
{
    std::vector<Mot*> avant = MotVoisin(m, true);
    if (avant.empty()) return false;
    for (const Mot* l : avant) {
        const uint16_t c = l->DonneCategorie();
        if ((c >= 108 && c <= 150) || c == kDeterminant || (c >= 4 && c <= 9) || c == 43 || (c >= 157 && c <= 170) ||
            c >= 180)
            return false;
    }
    bool verbe = false;
    bool infinitif = false;
    std::string ouverture;
    for (int pas = 0; !avant.empty(); ++pas) {
        if (pas == 24) return false;
        const std::string mot = FormeMinuscule(avant.front());
        if (BornePropositionAvant(mot)) {
            ouverture = mot;
            break;
        }
        if (relative && mot == "qui" && verbe && !infinitif) {
            const std::vector<Mot*> antecedent = MotVoisin(avant.front(), true);
            if (antecedent.empty() || std::any_of(antecedent.begin(), antecedent.end(), [](const Mot* l) {
                    const uint16_t c = l->DonneCategorie();
                    return (c >= 4 && c <= 9) || c == 43;
                }))
                return false;
            relative = false;
            verbe = false;
            avant = antecedent;
            continue;
        }
        if (OuvreSubordonnee(mot)) return false;
        bool fini = true;
        bool inf = false;
        bool majuscule = false;
        for (const Mot* l : avant) {
            fini = fini && EstVerbeFiniEcrit(l);
            inf = inf || EstInfinitifEcrit(l);
            const std::string t = TexteEcrit(l);
            majuscule = majuscule || (!t.empty() && t[0] >= 'A' && t[0] <= 'Z');
        }
        const Mot* premier = avant.front();
        avant = MotVoisin(premier, true);
        if (!fini && mot == "est" && EstVerbeApres(avant)) fini = true;
        if (fini && (!majuscule || avant.empty())) verbe = true;
        // Walking back: an infinitive seen with no finite verb before it
        // (yet) may head the subject; a finite verb before it clears it.
        if (inf) infinitif = true;
        if (fini) infinitif = false;
    }
    return verbe && !infinitif && (ouverture.empty() || ouverture == ",");
}

bool EstSujetOuDemonstratif(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return c == kPronomSujet || c == 119 || c == 121 || c == 122;
}

bool EstDeterminantPlurielOuPronomSujet(const Mot* m)
{
    return (m->DonneCategorie() == kDeterminant && m->DonneNombre() == 2) || m->DonneCategorie() == kPronomSujet;
}

// A name's spelling: a capital, then small letters, perhaps capitals and
// digits among them («Grub», «Ubuntu», «Python3», «LibreOffice»), two to
// twenty-four bytes of ASCII; a word in capitals only is an acronym's
// (EstSigleInconnu).
bool EcritCommeUnNom(const char* t, int32_t longueur)
{
    if (t == nullptr || longueur < 2 || longueur > 24 || t[0] < 'A' || t[0] > 'Z') return false;
    bool minuscule = false;
    for (int32_t i = 1; i < longueur; ++i) {
        const char c = t[i];
        if (c >= 'a' && c <= 'z')
            minuscule = true;
        else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return minuscule;
}

// Whether the word before `mot` is a name the lexicon does not know that
// opens the sentence alone: the sentence's first token, written as a name
// (EcritCommeUnNom), with no reading as the text writes it (the lexical
// stage guesses one only later, or has made it a proposal).
bool NomInconnuSeulAvant(const Mot* mot)
{
    const Analex* a = AnalexDe(mot);
    if (a == nullptr || mot->DonneDebut() != 1 || a->DonneNbJetons() < 2) return false;
    if (!MotVoisin(mot, true).empty()) return false;
    return EcritCommeUnNom(a->DonneTexteJeton(0), a->LongueurJeton(0));
}

}  // namespace

bool EstParticipePresentSansForme(const Mot* m)
{
    if (m->DonneCategorie() != 151 || m->DonneModes() != kModeParticipePresent) return false;
    const std::string t = TexteEcrit(m);
    if (t.size() < 3) return true;
    std::string fin = t.substr(t.size() - 3);
    for (char& c : fin)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return fin != "ant";
}

bool EstSigleInconnu(const Mot* m)
{
    // The guess of CreeMotInconnu: at distance 1, morphology flag 0, no
    // spelling detection (a proper noun joined from a misspelt word carries
    // analysis flag 1).
    if (m == nullptr || m->DonneCategorie() != 68 || m->DonneEcart() != 1 || !m->ADrapeauMorpho0() ||
        m->ADrapeauAnalyse1())
        return false;
    int32_t longueur = 0;
    const char* t = DonneTexteMot(m, &longueur);
    if (t == nullptr || longueur < 2 || longueur > 12 || t[0] < 'A' || t[0] > 'Z') return false;
    int lettres = 0;
    for (int32_t i = 0; i < longueur; ++i) {
        const char c = t[i];
        if (c >= 'A' && c <= 'Z')
            ++lettres;
        else if (c < '0' || c > '9')
            return false;
    }
    return lettres >= 2;
}

bool EstNomInconnuEnTete(const Mot* m)
{
    // The guess of CreeMotInconnu, as for an acronym, over the sentence's
    // first token alone.
    if (m == nullptr || m->DonneCategorie() != 68 || m->DonneEcart() != 1 || !m->ADrapeauMorpho0() ||
        m->ADrapeauAnalyse1() || m->DonneDebut() != 0 || m->DonneFin() != 1)
        return false;
    int32_t longueur = 0;
    const char* t = DonneTexteMot(m, &longueur);
    return EcritCommeUnNom(t, longueur);
}

bool OuvreSubordonnee(const std::string& mot)
{
    static const char* const kOuvrants[] = {
        "qui",        "que",        "qu'",      "qu\xD5",     "dont",     "o\x9d",      "lequel",  "laquelle",
        "lesquels",   "lesquelles", "quoi",     "si",         "s'",       "s\xD5",      "quand",   "lorsque",
        "lorsqu'",    "lorsqu\xD5", "comme",    "puisque",    "puisqu'",  "puisqu\xD5", "quoique", "comment",
        "pourquoi",   "combien",    "quel",     "quelle",     "quels",    "quelles",    "auquel",  "auxquels",
        "auxquelles", "duquel",     "desquels", "desquelles", "quiconque"};
    for (const char* o : kOuvrants)
        if (mot == o) return true;
    return false;
}

bool BornePropositionAvant(const std::string& mot)
{
    static const char* const kBornes[] = {",",    ";",  ":",  "(",  ")",    "\xD1", "\xD0", "\xC7",
                                          "\xC8", "\"", "et", "ou", "mais", "puis", "car",  "donc",
                                          "or",   "ni", "-",  ".",  "!",    "?"};
    for (const char* b : kBornes)
        if (mot == b) return true;
    return false;
}

bool OuvreLocutionDeA(const std::string& premier, const std::string& second, const std::string& troisieme, bool nom)
{
    const auto parmi = [](const std::string& mot, std::initializer_list<const char*> liste) {
        for (const char* m : liste)
            if (mot == m) return true;
        return false;
    };
    if (parmi(premier, {"laquelle", "lequel", "lesquels", "lesquelles"})) return true;
    // Bare words of the preposition's set phrases that «avoir» never takes
    // without a determiner: «à travers», «à propos», «à côté», «à
    // distance», «à droite», «à gauche» («à nouveau» is left: «il a
    // nouveau été modifié» lacks a word, not the verb).
    if (parmi(premier, {"travers", "propos", "c\x99t\x8e", "distance", "droite", "gauche"})) return true;
    if (premier == "moins") return parmi(second, {"que", "qu'", "qu\xD5"});
    // «à titre de», «à cause de», «à un moment donné»: «avoir» takes
    // neither bare noun before «de», nor that time as its object.
    if (parmi(premier, {"titre", "cause"})) return parmi(second, {"de", "d'", "d\xD5", "du", "des"});
    if (premier == "un" && second == "moment") return parmi(troisieme, {"donn\x8e"});
    if (!parmi(premier, {"l'", "l\xD5"})) return false;
    if (parmi(second, {"aide", "exception", "instar", "insu", "\x8egard", "issue"}))
        return parmi(troisieme, {"de", "d'", "d\xD5", "du", "des"});
    return nom && parmi(second, {"avance", "origine"});
}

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

// The words after `m` as written in lower case, at most `n` ("" past the
// sentence's end), with the readings of the first one.
std::vector<std::string> MotsSuivants(const Mot* m, int n, std::vector<Mot*>* premier = nullptr)
{
    std::vector<std::string> formes;
    const Mot* courant = m;
    for (int i = 0; i < n; ++i) {
        const std::vector<Mot*> suivant = MotVoisin(courant, false);
        if (suivant.empty()) break;
        if (i == 0 && premier != nullptr) *premier = suivant;
        formes.push_back(FormeMinuscule(suivant.front()));
        courant = suivant.front();
    }
    formes.resize(static_cast<std::size_t>(n));
    return formes;
}

bool EstArticleLeSingulier(Mot* mot)
{
    return mot->EstLexie(lexie::leArticle) && mot->DonneNombre() == 1;
}

// Whether «est» closes a list's item that a comma opens after a clause
// holding its verb: the word before is read only as a plural noun or
// adjective (a noun among them), so «est» in the singular cannot be its
// verb and the comma no second clause; back from it, at most six words
// each read as a noun, an adjective, a participle or a determiner, none as
// a finite verb, up to a comma, the first of them a plural determiner; and
// before the comma a clause that holds its verb (PropositionAvecVerbeAvant):
// «il copie des fichiers, des dossiers est des liens». «Il copie le
// fichier, le dossier est vide» reads as two clauses and is left alone.
bool ItemDeListeAvant(const Mot* mot)
{
    const std::vector<Mot*> avant = MotVoisin(mot, true);
    if (avant.empty()) return false;
    bool nom = false;
    for (const Mot* m : avant) {
        const uint16_t c = m->DonneCategorie();
        if (!(c == kNom || c == kAdjectif) || (m->DonneNombre() & 1) != 0 || (m->DonneNombre() & 2) == 0) return false;
        nom = nom || c == kNom;
    }
    if (!nom) return false;
    std::vector<Mot*> mots = avant;
    bool determinant = false;
    for (int pas = 0; pas < 6; ++pas) {
        const std::vector<Mot*> precedent = MotVoisin(mots.front(), true);
        if (precedent.empty()) return false;
        if (TexteEcrit(precedent.front()) == ",")
            return determinant && PropositionAvecVerbeAvant(precedent.front(), true);
        determinant = false;
        bool groupe = false;
        for (const Mot* m : precedent) {
            const uint16_t c = m->DonneCategorie();
            if (EstVerbeFiniEcrit(m)) return false;
            determinant = determinant || (c == kDeterminant && m->DonneNombre() == 2);
            groupe = groupe || c == kDeterminant || c == kNom || c == kAdjectif || c == kParticipePasse;
        }
        if (!groupe) return false;
        mots = precedent;
    }
    return false;
}

namespace {

// Whether the word `avant` (its readings), read as a noun and perhaps as a
// finite verb, is the noun of a complement: the word before it is «le»,
// «la», «les» or «l’» after a verb, a preposition or a noun, no subject
// pronoun nor «ne», which would make it a clitic before its verb
// («modifier la taille», «affiche la forme»).
bool NomApresArticleSansClitique(const std::vector<Mot*>& avant)
{
    if (avant.empty() ||
        !std::any_of(avant.begin(), avant.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; }) ||
        !std::all_of(avant.begin(), avant.end(),
                     [](const Mot* m) { return m->DonneCategorie() == kNom || EstVerbeFiniEcrit(m); }))
        return false;
    const std::vector<Mot*> article = MotVoisin(avant.front(), true);
    if (article.empty()) return false;
    const std::string forme = FormeMinuscule(article.front());
    if (forme != "le" && forme != "la" && forme != "les" && forme != "l'" && forme != "l\xD5") return false;
    const std::vector<Mot*> precedent = MotVoisin(article.front(), true);
    if (precedent.empty()) return false;
    static const char* const kClitiques[] = {"je",   "tu",  "il",    "elle", "on", "nous",
                                             "vous", "ils", "elles", "ne",   "n'", "n\xD5"};
    const std::string p = FormeMinuscule(precedent.front());
    for (const char* c : kClitiques)
        if (p == c) return false;
    return std::any_of(precedent.begin(), precedent.end(), [](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        return c == 151 || c == 206 || c == kAuxiliaire || (c >= 4 && c <= 9) || c == kNom;
    });
}

// Whether the word `avant` (its readings) reads as an adjective after a
// noun that the article after `mot` takes again right after it: «la marge
// gauche est la marge droite».
bool NomRepeteApres(const Mot* mot, const std::vector<Mot*>& avant)
{
    if (avant.empty() ||
        !std::any_of(avant.begin(), avant.end(), [](const Mot* m) { return m->DonneCategorie() == kAdjectif; }))
        return false;
    const std::vector<Mot*> nom = MotVoisin(avant.front(), true);
    if (nom.empty() || !std::any_of(nom.begin(), nom.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    const std::vector<std::string> apres = MotsSuivants(mot, 2);
    return !apres[1].empty() && apres[1] == FormeMinuscule(nom.front());
}

// Whether «du» follows `mot` and opens, within three words back, the
// group whose noun is the word before it, no word between read as a
// finite verb nor bounding or opening a clause: the clause's verb takes
// two partitive objects («il mange du pain est du fromage»); «être» takes
// a group opened by «du» after a subject («le problème est du côté du
// serveur»), whose group «du» does not open.
bool PartitifRepete(const Mot* mot)
{
    if (MotsSuivants(mot, 1)[0] != "du") return false;
    std::vector<Mot*> avant = MotVoisin(mot, true);
    if (avant.empty() ||
        !std::any_of(avant.begin(), avant.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    for (int pas = 0; pas < 3; ++pas) {
        avant = MotVoisin(avant.front(), true);
        if (avant.empty()) return false;
        const std::string forme = FormeMinuscule(avant.front());
        if (forme == "du") return true;
        if (BornePropositionAvant(forme) || OuvreSubordonnee(forme) ||
            std::any_of(avant.begin(), avant.end(), EstVerbeFiniEcrit))
            return false;
    }
    return false;
}

// Whether the sentence opens with a determiner, a word read as a noun and
// as no finite verb, then a word read as a finite verb of the third person
// singular, perhaps also a noun, and no word from there to the word before
// `mot` bounds or opens a clause nor reads only as a finite verb: the
// third word is the clause's verb («Le script copie les fichiers est les
// réglages…»; a noun right after the subject's noun would take a
// determiner or a preposition), so a verb at `mot` has no subject left.
// At least one word stands between that verb and `mot` (its object).
bool VerbeApresSujetEnTete(const Mot* mot)
{
    std::vector<std::vector<Mot*>> mots;
    for (std::vector<Mot*> avant = MotVoisin(mot, true); !avant.empty(); avant = MotVoisin(avant.front(), true)) {
        if (mots.size() == 12) return false;
        mots.push_back(avant);
    }
    if (mots.size() < 4) return false;
    std::reverse(mots.begin(), mots.end());
    const auto une = [](const std::vector<Mot*>& l, auto&& test) { return std::any_of(l.begin(), l.end(), test); };
    if (!une(mots[0], [](const Mot* m) { return m->DonneCategorie() == kDeterminant; }) ||
        !une(mots[1], [](const Mot* m) { return m->DonneCategorie() == kNom; }) || une(mots[1], EstVerbeFiniEcrit))
        return false;
    if (!une(mots[2],
             [](const Mot* m) {
                 return EstVerbeFiniEcrit(m) && (m->DonnePersonnes() & kPersonne3) != 0 &&
                        (m->DonneNombre() & kNombreSingulier) != 0 && (m->DonneModes() & kModeIndicatif) != 0;
             }) ||
        !std::all_of(mots[2].begin(), mots[2].end(),
                     [](const Mot* m) { return EstVerbeFiniEcrit(m) || m->DonneCategorie() == kNom; }))
        return false;
    for (std::size_t i = 3; i < mots.size(); ++i) {
        const std::string forme = FormeMinuscule(mots[i].front());
        if (BornePropositionAvant(forme) || OuvreSubordonnee(forme) ||
            std::all_of(mots[i].begin(), mots[i].end(), EstVerbeFiniEcrit))
            return false;
    }
    return true;
}

}  // namespace

bool EstAvantGroupeApresVerbe(Mot* mot)
{
    if (TexteEcrit(mot) != "est" || Precedent(mot, EstSujetOuDemonstratif) != nullptr) return false;
    bool groupe = Suivant(mot, EstDeterminantPlurielOuPronomSujet) != nullptr || PartitifRepete(mot);
    // A singular article after a word read only as a noun, the end of the
    // object of the clause's verb («vous devez lire le manuel est la page
    // d’aide»), or after a noun also read as a verb right after an article
    // that is no clitic («modifier la taille est la position»), or after
    // an adjective whose noun the article takes again («la marge gauche
    // est la marge droite»).
    if (!groupe) {
        const std::string apres = MotsSuivants(mot, 1)[0];
        const std::vector<Mot*> avant = MotVoisin(mot, true);
        groupe =
            (apres == "le" || apres == "la" || apres == "l'" || apres == "l\xD5" || apres == "un" || apres == "une") &&
            !avant.empty() &&
            (std::all_of(avant.begin(), avant.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; }) ||
             NomApresArticleSansClitique(avant) || NomRepeteApres(mot, avant));
    }
    if (!groupe) return false;
    if (PropositionAvecVerbeAvant(mot, true) || VerbeApresSujetEnTete(mot)) return true;
    // A list's last item after the clause's verb, before a plural group.
    return Suivant(mot, [](const Mot* m) { return m->DonneCategorie() == kDeterminant && m->DonneNombre() == 2; }) !=
               nullptr &&
           ItemDeListeAvant(mot);
}

// Whether the word `avant` (its readings), read as a noun and as a finite
// verb, is the noun: the word before it is a determiner that no clitic
// pronoun shares its form with («cette», «mon», «un», «chaque»), or an
// article opening the sentence, where a clitic would have no subject
// before it («Cette commande et la plus simple.», «La commande…»).
bool NomApresDeterminantSur(const std::vector<Mot*>& avant)
{
    if (avant.empty() ||
        !std::any_of(avant.begin(), avant.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    const std::vector<Mot*> determinant = MotVoisin(avant.front(), true);
    if (determinant.empty()) return false;
    static const char* const kDeterminants[] = {"un",    "une",  "du",    "des",    "au",  "aux", "sa",  "ma",  "ta",
                                                "son",   "mon",  "ton",   "ses",    "mes", "tes", "nos", "vos", "notre",
                                                "votre", "leur", "cette", "chaque", "ce",  "cet", "ces"};
    const std::string forme = FormeMinuscule(determinant.front());
    for (const char* d : kDeterminants)
        if (forme == d) return true;
    const bool article = forme == "le" || forme == "la" || forme == "l'" || forme == "l\xD5" || forme == "les";
    return article && MotVoisin(determinant.front(), true).empty() &&
           std::any_of(determinant.begin(), determinant.end(),
                       [](const Mot* m) { return m->DonneCategorie() == kDeterminant; });
}

// Whether the words before `mot` are a noun group that opens the sentence:
// a determiner first, then at most eight words each read as a noun, an
// adjective, a participle, a proper noun or a determiner, or a preposition
// inside the group («le compte d’utilisateur»), none as a finite verb but a
// noun right after a determiner (NomApresDeterminantSur); or a proper noun
// alone, which needs no determiner («Debian et un système libre.»).
bool GroupeNominalAvant(const Mot* mot)
{
    const std::vector<Mot*> premier = MotVoisin(mot, true);
    // A name the lexicon lacks, opening the sentence alone, names the
    // subject as a known proper noun does («Grub et un chargeur libre.»).
    if (NomInconnuSeulAvant(mot)) return true;
    if (!premier.empty() && MotVoisin(premier.front(), true).empty()) {
        bool propre = false;
        for (const Mot* m : premier) {
            if (EstVerbeFiniEcrit(m)) return false;
            propre = propre || m->DonneCategorie() == 68;
        }
        if (propre) return true;
    }
    static const char* const kPrepositions[] = {"de",   "d'",   "d\xD5", "par", "pour", "sur",
                                                "dans", "\x88", "au",    "aux", "en",   "avec"};
    const Mot* courant = mot;
    for (int pas = 0; pas < 9; ++pas) {
        const std::vector<Mot*> avant = MotVoisin(courant, true);
        if (avant.empty()) return false;
        bool groupe = false;
        bool determinant = false;
        const bool nomSur = NomApresDeterminantSur(avant);
        for (const Mot* m : avant) {
            const uint16_t c = m->DonneCategorie();
            if (EstVerbeFiniEcrit(m) && !nomSur) return false;
            determinant = determinant || c == 53;
            groupe = groupe || c == 53 || c == kNom || c == 46 || c == kAdjectif || c == 52 || c == 68 ||
                     c == kParticipePasse || (c == 151 && (m->DonneModes() & 64) != 0);
        }
        const std::string forme = FormeMinuscule(avant.front());
        for (const char* p : kPrepositions) groupe = groupe || forme == p;
        if (!groupe) return false;
        if (MotVoisin(avant.front(), true).empty()) return determinant;
        courant = avant.front();
    }
    return false;
}

bool EtAvantAttributNominal(Mot* mot)
{
    if (FormeMinuscule(mot) != "et") return false;
    const std::vector<std::string> apres = MotsSuivants(mot, 2);
    const std::string& d = apres[0];
    const std::string& s = apres[1];
    // The superlative and «un» follow a subject group with no verb before
    // it (the homophone choice asks the group to open the sentence or its
    // clause): a finite verb before leaves the conjunction's reading alone.
    // «cela», «ceci» or «ça» opening the sentence is a subject as such a
    // group is («Ceci et une description simplifiée.»).
    const std::vector<Mot*> sujet = MotVoisin(mot, true);
    const std::string demonstratif = sujet.empty() ? std::string() : FormeMinuscule(sujet.front());
    const bool sansVerbe = GroupeNominalAvant(mot) || ((demonstratif == "cela" || demonstratif == "ceci" ||
                                                        demonstratif == "\x8d"
                                                                        "a") &&
                                                       MotVoisin(sujet.front(), true).empty());
    if (sansVerbe && (d == "le" || d == "la" || d == "les") &&
        (s == "meilleur" || s == "meilleure" || s == "meilleurs" || s == "meilleures" || s == "pire" || s == "pires" ||
         s == "plus" || s == "moins"))
        return true;
    if (sansVerbe && (d == "un" || d == "une")) return true;
    const std::vector<Mot*> avant = MotVoisin(mot, true);
    const bool qui = !avant.empty() && FormeMinuscule(avant.front()) == "qui";
    return qui && (d == "le" || d == "la" || d == "l'" || d == "l\xD5" || d == "les" || d == "des" || d == "du" ||
                   d == "un" || d == "une");
}

bool EstEntreAttributs(Mot* mot)
{
    if (TexteEcrit(mot) != "est") return false;
    // «est» right before the verb «est» (not after a subject pronoun nor a
    // demonstrative, nor itself the cardinal point after a determiner or a
    // preposition): «être» never follows itself («ces systèmes sont
    // modernes est est utiles»).
    if (MotsSuivants(mot, 1)[0] == "est" && Precedent(mot, EstSujetOuDemonstratif) == nullptr &&
        EstVerbeApres(MotVoisin(mot, true)))
        return true;
    const auto attribut = [](const Mot* m) {
        return m->DonneCategorie() == kAdjectif || m->DonneCategorie() == kParticipePasse ||
               (m->DonneCategorie() == 151 && (m->DonneModes() & 64) != 0);
    };
    const std::vector<Mot*> avant = MotVoisin(mot, true);
    std::vector<Mot*> apres;
    const std::vector<std::string> formes = MotsSuivants(mot, 2, &apres);
    if (formes[0] == "aux" || ((formes[0] == "d'" || formes[0] == "d\xD5") && formes[1] == "autres") ||
        (formes[0] == "de" && (formes[1] == "nombreux" || formes[1] == "nombreuses")))
        return Precedent(mot, EstSujetOuDemonstratif) == nullptr && PropositionAvecVerbeAvant(mot);
    // Each word beside reads as an attribute, none as a finite verb («est
    // noir est blanc»: «noir» is also a noun).
    const auto beside = [&](const std::vector<Mot*>& mots) {
        bool un = false;
        for (const Mot* m : mots) {
            if (EstVerbeFiniEcrit(m) || (!attribut(m) && m->DonneCategorie() != kNom)) return false;
            un = un || attribut(m);
        }
        return un;
    };
    return beside(avant) && beside(apres);
}

bool EstAvantNomPluriel(Mot* mot)
{
    if (TexteEcrit(mot) != "est" || MotVoisin(mot, true).empty() || Precedent(mot, EstSujetOuDemonstratif) != nullptr)
        return false;
    const std::vector<Mot*> apres = MotVoisin(mot, false);
    if (apres.empty()) return false;
    for (const Mot* m : apres)
        if (m->DonneCategorie() != kNom || (m->DonneNombre() & 1) != 0 || (m->DonneNombre() & 2) == 0) return false;
    return true;
}

bool MotApresMais(const std::string& motApres)
{
    static const char* const kMots[] = {"le",
                                        "la",
                                        "l'",
                                        "l\xD5",
                                        "les",
                                        "un",
                                        "une",
                                        "du",
                                        "des",
                                        "ce",
                                        "cet",
                                        "cette",
                                        "ces",
                                        "son",
                                        "sa",
                                        "ses",
                                        "leur",
                                        "leurs",
                                        "notre",
                                        "votre",
                                        "nos",
                                        "vos",
                                        "mon",
                                        "ma",
                                        "ton",
                                        "ta",
                                        "tes",
                                        "il",
                                        "elle",
                                        "ils",
                                        "elles",
                                        "on",
                                        "je",
                                        "j'",
                                        "j\xD5",
                                        "tu",
                                        "cela",
                                        "ceci",
                                        "c'",
                                        "c\xD5",
                                        "pas",
                                        "aussi",
                                        "surtout",
                                        "pourtant",
                                        "cependant",
                                        "plut\x99t",
                                        "\x8d"
                                        "a"};
    for (const char* m : kMots)
        if (motApres == m) return true;
    // Nor does the possessive take a preposition, the negation, a
    // conjunction or a relative, «nous», «vous», or an adverb that
    // qualifies a verb or a clause: each needs a noun between («mes pour
    // les autres», «mes ne fonctionne pas», «mes si le fichier manque»,
    // «mes vous pouvez», «mes seulement»). «plus», «très», «trop»,
    // «bien» may open the adjective before the noun («mes plus beaux
    // jours») and are left out, as is «en», which opens hyphenated nouns.
    static const char* const kOuvrants[] = {
        "pour",    "dans",      "avec",         "sans",       "sur", "par",      "de",      "d'",     "d\xD5",
        "\x88",    "ne",        "n'",           "n\xD5",      "si",  "s'",       "s\xD5",   "quand",  "comme",
        "lorsque", "lorsqu'",   "lorsqu\xD5",   "puisque",    "que", "qu'",      "qu\xD5",  "qui",    "nous",
        "vous",    "seulement", "\x8egalement", "uniquement", "non", "toujours", "parfois", "souvent"};
    for (const char* m : kOuvrants)
        if (motApres == m) return true;
    return false;
}

bool MesAvantMotDeMais(Mot* mot)
{
    if (FormeMinuscule(mot) != "mes") return false;
    if (MotApresMais(MotsSuivants(mot, 1)[0])) return true;
    // A word read only as a finite verb («mes auront», «mes sera»), or,
    // past the adverbs of degree, only as a singular adjective («précise mes
    // très difficile»): the possessive takes a plural noun group next.
    std::vector<Mot*> apres = MotVoisin(mot, false);
    if (!apres.empty() && std::all_of(apres.begin(), apres.end(), [](const Mot* l) {
            return EstVerbeFiniEcrit(l) && (l->DonneModes() & (16 | 32 | 64)) == 0;
        }))
        return true;
    static const char* const kDegres[] = {"tr\x8fs", "plus", "moins", "assez",   "trop",
                                          "si",      "bien", "aussi", "vraiment"};
    for (int pas = 0; pas < 2 && !apres.empty(); ++pas) {
        const std::string forme = FormeMinuscule(apres.front());
        bool degre = false;
        for (const char* d : kDegres) degre = degre || forme == d;
        if (!degre) break;
        apres = MotVoisin(apres.front(), false);
    }
    return !apres.empty() && std::all_of(apres.begin(), apres.end(), [](const Mot* l) {
        return l->DonneCategorie() == kAdjectif && (l->DonneNombre() & 2) == 0 && (l->DonneNombre() & 1) != 0;
    });
}

bool AvantLocutionDeA(Mot* mot)
{
    if (TexteEcrit(mot) != "a") return false;
    // The three words after «a», as written in lower case ("" past the
    // sentence's end).
    std::string formes[3];
    const Mot* courant = mot;
    for (std::string& forme : formes) {
        const std::vector<Mot*> suivant = MotVoisin(courant, false);
        if (suivant.empty()) break;
        forme = FormeMinuscule(suivant.front());
        courant = suivant.front();
    }
    return OuvreLocutionDeA(formes[0], formes[1], formes[2], true);
}

// «a» between the verb of a clause that opens the sentence with its subject
// pronoun and «le» or «les»: «Il va a le marché», «Il pense a les
// vacances». A clause has one finite verb, so «a» after «il va» is no form
// of «avoir»; with no verb between the pronoun and «a» («Il a le temps»), or
// a word before the pronoun («Ce qu'il dit a le mérite…», «Celui qui gagne
// a le droit…», where «a» is the main clause's verb), it stays unquestioned.
bool ApresVerbeDeSujetAvantArticle(Mot* mot)
{
    if (TexteEcrit(mot) != "a") return false;
    const std::vector<Mot*> apres = MotVoisin(mot, false);
    if (apres.empty()) return false;
    const std::string article = FormeMinuscule(apres.front());
    if (article != "le" && article != "les") return false;
    const std::vector<Mot*> verbe = MotVoisin(mot, true);
    if (verbe.empty() || !std::any_of(verbe.begin(), verbe.end(), EstVerbeFiniEcrit)) return false;
    const std::vector<Mot*> sujet = MotVoisin(verbe.front(), true);
    if (sujet.empty() || !MotVoisin(sujet.front(), true).empty()) return false;
    static const char* const kPronoms[] = {"il", "elle", "on", "ils", "elles", "nous", "vous"};
    const std::string pronom = FormeMinuscule(sujet.front());
    return std::any_of(std::begin(kPronoms), std::end(kPronoms), [&](const char* p) { return pronom == p; });
}

bool AvantArticleElide(Mot* mot)
{
    if (TexteEcrit(mot) != "a") return false;
    const std::vector<Mot*> apres = MotVoisin(mot, false);
    if (apres.empty()) return false;
    const std::string article = FormeMinuscule(apres.front());
    return article == "l'" || article == "l\xD5";
}

bool EstNomDeLieuOuDeTemps(const std::string& mot)
{
    static const char* const kNoms[] = {"moment",
                                        "instant",
                                        "jour",
                                        "endroit",
                                        "lieu",
                                        "\x8epoque",
                                        "ann\x8e"
                                        "e",
                                        "p\x8eriode",
                                        "pays",
                                        "ville",
                                        "r\x8epertoire",
                                        "dossier",
                                        "emplacement",
                                        "cas"};
    for (const char* n : kNoms)
        if (mot == n) return true;
    return false;
}

bool EstDeterminantEcrit(const std::string& mot)
{
    static const char* const kDeterminants[] = {"le",    "la",    "l'",    "l\xD5", "les", "un",     "une",   "des",
                                                "ce",    "cet",   "cette", "ces",   "son", "sa",     "ses",   "leur",
                                                "leurs", "mon",   "ma",    "mes",   "ton", "ta",     "tes",   "notre",
                                                "nos",   "votre", "vos",   "au",    "du",  "chaque", "aucun", "aucune"};
    for (const char* d : kDeterminants)
        if (mot == d) return true;
    return false;
}

bool OuApresNomDeLieu(Mot* mot)
{
    if (FormeMinuscule(mot) != "ou") return false;
    const std::vector<Mot*> nom = MotVoisin(mot, true);
    if (nom.empty() || !EstNomDeLieuOuDeTemps(FormeMinuscule(nom.front()))) return false;
    const std::vector<Mot*> determinant = MotVoisin(nom.front(), true);
    if (determinant.empty() || !EstDeterminantEcrit(FormeMinuscule(determinant.front()))) return false;
    // The clause of the noun: a preposition before its determiner, or a
    // finite verb before it.
    const std::vector<Mot*> avant = MotVoisin(determinant.front(), true);
    const bool preposition = std::any_of(avant.begin(), avant.end(), [](const Mot* l) {
        const uint16_t c = l->DonneCategorie();
        return (c >= 4 && c <= 9) || c == 43;
    });
    const std::string article = FormeMinuscule(determinant.front());
    if (!preposition && article != "au" && article != "du" && !PropositionAvecVerbeAvant(determinant.front()))
        return false;
    // After «ou», a determiner, then at most six words of its group and a
    // word read only as a finite verb, before any mark or clause word.
    std::vector<Mot*> apres = MotVoisin(mot, false);
    if (apres.empty() || !EstDeterminantEcrit(FormeMinuscule(apres.front()))) return false;
    for (int pas = 0; pas < 7; ++pas) {
        apres = MotVoisin(apres.front(), false);
        if (apres.empty()) return false;
        const std::string forme = FormeMinuscule(apres.front());
        if (BornePropositionAvant(forme) || OuvreSubordonnee(forme)) return false;
        if (std::all_of(apres.begin(), apres.end(), [](const Mot* l) { return EstVerbeFiniEcrit(l); })) return true;
    }
    return false;
}

bool EstAvantGroupeEtSonVerbe(Mot* mot)
{
    if (TexteEcrit(mot) != "est" || Precedent(mot, EstSujetOuDemonstratif) != nullptr ||
        !EstVerbeApres(MotVoisin(mot, true)))
        return false;
    std::vector<Mot*> apres = MotVoisin(mot, false);
    if (apres.empty() || !EstDeterminantEcrit(FormeMinuscule(apres.front()))) return false;
    for (int pas = 0; pas < 6; ++pas) {
        apres = MotVoisin(apres.front(), false);
        if (apres.empty()) return false;
        const std::string forme = FormeMinuscule(apres.front());
        const std::string texte = TexteEcrit(apres.front());
        if (BornePropositionAvant(forme) || OuvreSubordonnee(forme) || forme == "est") return false;
        if (!texte.empty() && texte[0] >= 'A' && texte[0] <= 'Z') continue;
        if (std::all_of(apres.begin(), apres.end(), [](const Mot* l) { return EstVerbeFiniEcrit(l); })) return true;
    }
    return false;
}

// Whether the readings are all finite verbs of the third person plural
// (no participle nor infinitive among them): «sont», «peuvent», «soient».
bool SontVerbePluriel(const std::vector<Mot*>& lectures)
{
    return !lectures.empty() && std::all_of(lectures.begin(), lectures.end(), [](const Mot* l) {
        return EstVerbeFiniEcrit(l) && (l->DonneModes() & (16 | 32 | 64)) == 0 && (l->DonneNombre() & 1) == 0 &&
               (l->DonneNombre() & 2) != 0 && (l->DonnePersonnes() & 4) != 0;
    });
}

bool EstAvantVerbePluriel(Mot* mot)
{
    if (TexteEcrit(mot) != "est" || Precedent(mot, EstSujetOuDemonstratif) != nullptr ||
        !EstVerbeApres(MotVoisin(mot, true)))
        return false;
    std::vector<Mot*> apres = MotVoisin(mot, false);
    for (int pas = 0; pas < 7 && !apres.empty(); ++pas) {
        const std::string forme = FormeMinuscule(apres.front());
        if (pas > 0 && SontVerbePluriel(apres)) return true;
        const bool groupe =
            forme == "de" || forme == "d'" || forme == "d\xD5" ||
            std::all_of(apres.begin(), apres.end(), [](const Mot* l) {
                const uint16_t c = l->DonneCategorie();
                return !EstVerbeFiniEcrit(l) && (c == kNom || c == 46 || c == kAdjectif || c == 52 || c == kNomPropre ||
                                                 c == kDeterminant || c == kParticipePasse);
            });
        if (!groupe) return false;
        apres = MotVoisin(apres.front(), false);
    }
    return false;
}

// Whether the plural group before `mot` is no subject of which «est» would
// be the verb: back to the sentence's start, a semicolon, a colon or a
// bracket (commas passed: a list's items), a preposition opens the
// sentence («Pour les systèmes de fichiers est les accès…»), or a word
// read only as a finite verb stands there, or a subject pronoun and a word
// with a finite reading after it («il copie des fichiers, des dossiers est
// des liens»). «Mes amis est mes voisins» has its one verb in «est» (an
// agreement's matter, not the conjunction's).
bool GroupeSansSujetAvant(const Mot* mot)
{
    std::vector<Mot*> avant = MotVoisin(mot, true);
    std::vector<Mot*> apres;
    for (int pas = 0; pas < 30 && !avant.empty(); ++pas) {
        const std::string forme = FormeMinuscule(avant.front());
        if (forme == ";" || forme == ":" || forme == "(" || forme == ")" || forme == "." || forme == "?" ||
            forme == "!")
            return false;
        if (std::all_of(avant.begin(), avant.end(), [](const Mot* l) { return EstVerbeFiniEcrit(l); })) return true;
        if (std::any_of(avant.begin(), avant.end(), [](const Mot* l) { return l->DonneCategorie() == kPronomSujet; }) &&
            std::any_of(apres.begin(), apres.end(), [](const Mot* l) { return EstVerbeFiniEcrit(l); }))
            return true;
        const bool preposition = std::any_of(avant.begin(), avant.end(), [](const Mot* l) {
            const uint16_t c = l->DonneCategorie();
            return (c >= 4 && c <= 9) || c == 43;
        });
        if (preposition && MotVoisin(avant.front(), true).empty()) return true;
        apres = avant;
        avant = MotVoisin(avant.front(), true);
    }
    return false;
}

bool EstEntreGroupesPluriels(Mot* mot)
{
    if (TexteEcrit(mot) != "est" || Precedent(mot, EstSujetOuDemonstratif) != nullptr) return false;
    const std::vector<Mot*> avant = MotVoisin(mot, true);
    if (avant.empty() ||
        !std::any_of(avant.begin(), avant.end(), [](const Mot* l) { return l->DonneCategorie() == kNom; }))
        return false;
    for (const Mot* l : avant) {
        const uint16_t c = l->DonneCategorie();
        if (!(c == kNom || c == kAdjectif || c == kParticipePasse) || (l->DonneNombre() & 1) != 0 ||
            (l->DonneNombre() & 2) == 0)
            return false;
    }
    const std::vector<std::string> formes = MotsSuivants(mot, 2);
    static const char* const kOuvrants[] = {"les", "des", "ces",   "mes",       "tes",      "ses",
                                            "nos", "vos", "leurs", "plusieurs", "quelques", "aux"};
    bool groupe = (formes[0] == "d'" || formes[0] == "d\xD5") && formes[1] == "autres";
    for (const char* o : kOuvrants) groupe = groupe || formes[0] == o;
    return groupe && GroupeSansSujetAvant(mot);
}

bool EtAvantEnCours(Mot* mot)
{
    if (FormeMinuscule(mot) != "et") return false;
    const std::vector<std::string> formes = MotsSuivants(mot, 3);
    return formes[0] == "en" && formes[1] == "cours" &&
           (formes[2] == "de" || formes[2] == "d'" || formes[2] == "d\xD5");
}

bool OuAvantVerbeDeuxiemePluriel(Mot* mot)
{
    if (FormeMinuscule(mot) != "o\x9d") return false;
    std::vector<Mot*> verbe;
    const std::vector<std::string> formes = MotsSuivants(mot, 2, &verbe);
    if (verbe.empty() || !std::all_of(verbe.begin(), verbe.end(), [](const Mot* l) {
            return EstVerbeFiniEcrit(l) && (l->DonneModes() & (16 | 32 | 64)) == 0 && l->DonnePersonnes() == 2 &&
                   (l->DonneNombre() & 1) == 0 && (l->DonneNombre() & 2) != 0;
        }))
        return false;
    if (!formes[1].empty() && formes[1][0] == '-') return false;
    // The rows of «où» may have laid the conjunction already.
    return mot->ChercheAutreLecture([](Mot* l, void*) { return l->DonneCategorie() == 164; }, nullptr) == nullptr;
}

// Whether «où» stands between two bare nouns and closes the sentence with
// the second («il viendra lundi où mardi.», «à Lyon où Paris ?»): the
// relative and the interrogative open a clause, a subject and its verb or
// a verb, and a noun with no determiner that ends the sentence is neither;
// the conjunction joins the two nouns. The rows of «où» leave a noun of a
// place or of time before it to the relative, which follows such nouns
// («le jour où Marie vint»); here the end of the sentence rules it out.
// A comma after the second noun may open an apposition to a subject («le
// jour où Marie, sa sœur, arriva»): it is no end. The names of days and
// months are also adverbs of time («lundi»): a reading as an adverb
// beside the noun's is admitted after «où».
bool OuEntreNomsNusEnFin(Mot* mot)
{
    if (FormeMinuscule(mot) != "o\x9d") return false;
    const auto nom = [](const Mot* l) {
        const uint16_t c = l->DonneCategorie();
        return c == kNom || c == 68;
    };
    const std::vector<Mot*> avant = MotVoisin(mot, true);
    if (avant.empty() || !std::any_of(avant.begin(), avant.end(), nom) ||
        std::any_of(avant.begin(), avant.end(), [](const Mot* l) { return EstVerbeFiniEcrit(l); }))
        return false;
    const std::vector<Mot*> apres = MotVoisin(mot, false);
    if (apres.empty() || !std::any_of(apres.begin(), apres.end(), nom) ||
        !std::all_of(apres.begin(), apres.end(), [&nom](const Mot* l) { return nom(l) || l->DonneCategorie() == 35; }))
        return false;
    const std::vector<Mot*> fin = MotVoisin(apres.front(), false);
    const std::string marque = fin.empty() ? std::string() : FormeMinuscule(fin.front());
    if (!fin.empty() && marque != "." && marque != "!" && marque != "?") return false;
    // The rows of «où» may have laid the conjunction already.
    return mot->ChercheAutreLecture([](Mot* l, void*) { return l->DonneCategorie() == 164; }, nullptr) == nullptr;
}

// Whether the word `avant` (its readings) is a noun right after a
// definite article («le», «la», «l’», «les») and `article`, the word
// after the confused word, is one too: the two groups are of one kind.
bool ArticleRepete(const std::vector<Mot*>& avant, const std::string& article)
{
    const auto defini = [](const std::string& a) {
        return a == "le" || a == "la" || a == "l'" || a == "l\xD5" || a == "les";
    };
    if (avant.empty() || !defini(article) ||
        !std::any_of(avant.begin(), avant.end(), [](const Mot* l) { return l->DonneCategorie() == kNom; }))
        return false;
    const std::vector<Mot*> determinant = MotVoisin(avant.front(), true);
    return !determinant.empty() && defini(FormeMinuscule(determinant.front()));
}

// Whether «où» stands between a word read as a noun, an adjective, a
// participle or a proper noun, none of its readings a finite verb, and a
// determiner or a preposition, no word after it to the sentence's end read
// as a finite verb or an infinitive («une cellule où une plage de
// cellules.», «sur Entrée où sur Tab.»): the relative and the
// interrogative open a clause that holds its verb, the conjunction joins
// two groups. The reading laid is weighed by the homophone choice, which
// asks for the full stop and the group's words.
bool OuEntreGroupesSansVerbe(Mot* mot)
{
    if (FormeMinuscule(mot) != "o\x9d") return false;
    const std::vector<Mot*> avant = MotVoisin(mot, true);
    if (avant.empty() || std::any_of(avant.begin(), avant.end(), [](const Mot* l) { return EstVerbeFiniEcrit(l); }) ||
        !std::any_of(avant.begin(), avant.end(), [](const Mot* l) {
            const uint16_t c = l->DonneCategorie();
            return c == kNom || c == kAdjectif || c == kNomPropre || c == kParticipePasse;
        }))
        return false;
    std::vector<Mot*> apres = MotVoisin(mot, false);
    if (apres.empty() || !std::any_of(apres.begin(), apres.end(), [](const Mot* l) {
            const uint16_t c = l->DonneCategorie();
            return c == kDeterminant || (c >= 4 && c <= 9);
        }))
        return false;
    // The noun right after a definite article that repeats the article of
    // the group before «où» («le train où le bus», «le nom où l’adresse»)
    // is that group's like, whatever verb its form also reads as after a
    // clitic (ArticleRepete).
    const bool repete = ArticleRepete(avant, FormeMinuscule(apres.front()));
    for (int pas = 0; pas < 48 && !apres.empty(); ++pas) {
        const bool nomRepete = repete && pas == 1 && std::any_of(apres.begin(), apres.end(), [](const Mot* l) {
                                   return l->DonneCategorie() == kNom;
                               });
        if (!nomRepete && std::any_of(apres.begin(), apres.end(),
                                      [](const Mot* l) { return EstVerbeFiniEcrit(l) || EstInfinitifEcrit(l); }))
            return false;
        apres = MotVoisin(apres.front(), false);
    }
    if (!apres.empty()) return false;
    // The rows of «où» may have laid the conjunction already.
    return mot->ChercheAutreLecture([](Mot* l, void*) { return l->DonneCategorie() == 164; }, nullptr) == nullptr;
}

// Whether «prêt» closes the set phrase «à peu près» («à peu prêt la même
// chose»): the word before is «peu», «à» before it. The adjective never
// follows «à peu».
bool PretApresAPeu(Mot* mot)
{
    if (FormeMinuscule(mot) != "pr\x90t") return false;
    const std::vector<Mot*> peu = MotVoisin(mot, true);
    if (peu.empty() || FormeMinuscule(peu.front()) != "peu") return false;
    const std::vector<Mot*> a = MotVoisin(peu.front(), true);
    return !a.empty() && FormeMinuscule(a.front()) == "\x88";
}

bool EstApresLaAdverbe(const std::string& mot)
{
    static const char* const kApres[] = {
        ".",           ",",     ";",       ":",       "!",        "?",           ")",
        "depuis",      "pour",  "avec",    "dans",    "sur",      "sous",        "devant",
        "derri\x8fre", "chez",  "pr\x8fs", "pendant", "parmi",    "aujourd'hui", "aujourd\xD5hui",
        "maintenant",  "hier",  "demain",  "encore",  "toujours", "d\x8ej\x88",  "aussi",
        "souvent",     "quand", "o\x9d"};
    return std::any_of(std::begin(kApres), std::end(kApres), [&](const char* a) { return mot == a; });
}

// Whether «la» stands between a form of «être» and a preposition, an adverb
// of time or place or a mark that closes the clause («il est la depuis ce
// matin», «elle était la hier», «qui est la ?»): after «être» the article
// opens the noun of an attribute and the pronoun stands before the verb;
// the adverb «là» alone stands there. «être» and the word after are read as
// written (its finite forms, the infinitive and «été»; a short list of
// prepositions and adverbs), the word after never «plus», «même» nor an
// adjective, which the article's noun group may open («c’est la plus
// simple», «c’est la même»).
bool LaApresEtreAvantComplement(Mot* mot)
{
    if (FormeMinuscule(mot) != "la") return false;
    const std::vector<Mot*> avant = MotVoisin(mot, true);
    if (avant.empty()) return false;
    static const char* const kEtre[] = {
        "est",       "sont",     "suis",   "es",     "sommes", "\x90tes", "\x8etait", "\x8etaient", "\x8etais",
        "\x8etions", "\x8etiez", "sera",   "seront", "serai",  "seras",   "serons",   "serez",      "serait",
        "seraient",  "fut",      "furent", "soit",   "soient", "\x90tre", "\x8et\x8e"};
    const std::string verbe = FormeMinuscule(avant.front());
    if (std::none_of(std::begin(kEtre), std::end(kEtre), [&](const char* e) { return verbe == e; })) return false;
    const std::vector<Mot*> apres = MotVoisin(mot, false);
    return !apres.empty() && EstApresLaAdverbe(FormeMinuscule(apres.front()));
}

// Whether «Mais» opens the sentence before a word read only as a plural noun
// or adjective and a word read as a finite verb of the third person plural
// («Mais amis arrivent ce soir»): the conjunction opens a clause whose
// plural subject a determiner opens («Mais les amis arrivent»); the
// possessive «mes» is that determiner.
bool MaisEnTeteAvantNomPluriel(Mot* mot)
{
    if (FormeMinuscule(mot) != "mais" || !MotVoisin(mot, true).empty()) return false;
    const std::vector<Mot*> nom = MotVoisin(mot, false);
    const auto pluriel = [](const Mot* l) {
        const uint16_t c = l->DonneCategorie();
        return (c == kNom || c == kAdjectif) && (l->DonneNombre() & 2) != 0 && (l->DonneNombre() & 1) == 0;
    };
    if (nom.empty() || !std::all_of(nom.begin(), nom.end(), pluriel) ||
        std::none_of(nom.begin(), nom.end(), [](const Mot* l) { return l->DonneCategorie() == kNom; }))
        return false;
    const std::vector<Mot*> verbe = MotVoisin(nom.front(), false);
    return std::any_of(verbe.begin(), verbe.end(), [](const Mot* l) {
        return EstVerbeFiniEcrit(l) && (l->DonneNombre() & 2) != 0 && (l->DonnePersonnes() & 4) != 0;
    });
}

// Whether «leurs» stands between a subject pronoun or the negation's «ne»
// and a word read only as a finite verb («je leurs parle», «ils ne leurs
// répondent pas»): the possessive takes a noun, the pronoun «leur», which
// never takes the plural mark, a verb.
bool LeursEntreSujetEtVerbe(Mot* mot)
{
    if (FormeMinuscule(mot) != "leurs") return false;
    const std::vector<Mot*> avant = MotVoisin(mot, true);
    if (avant.empty()) return false;
    static const char* const kSujets[] = {"je", "j'",   "j\xD5", "tu",  "il",    "elle",
                                          "on", "nous", "vous",  "ils", "elles", "ne"};
    const std::string sujet = FormeMinuscule(avant.front());
    if (std::none_of(std::begin(kSujets), std::end(kSujets), [&](const char* p) { return sujet == p; })) return false;
    const std::vector<Mot*> verbe = MotVoisin(mot, false);
    return !verbe.empty() && std::all_of(verbe.begin(), verbe.end(), [](const Mot* l) {
        return EstVerbeFiniEcrit(l) && l->DonneCategorie() != kParticipePasse && !EstInfinitifEcrit(l);
    });
}

// Whether «est» joins the last two items of a list after the clause's verb,
// each item a noun group opened by the same determiner as written, a comma
// between the first two: «choisissez le point, le tiret est le trait
// d’union». The word before «est» is read only as a noun (an adjective
// there may be the attribute of a subject: «le lieu est sec»); back from
// it, at most three words with no finite verb to that determiner, right
// after a comma; before the comma, a word read as a noun (and as no finite
// verb unless the determiner stands right before it: «le point»), back to
// the same determiner within four words; the clause before that first
// determiner holds its finite verb (PropositionAvecVerbeAvant; the walk
// from the comma would stop on the other readings of «point»). After «est»
// the same determiner again, then a word read as a noun (a finite reading
// beside it counts not after a determiner: «le trait»). One determiner for
// the three groups is what a list repeats; «il copie le fichier, le
// résultat est une liste» (two clauses, two determiners) is left alone, as
// is a comma right before «est» («le premier, le plus simple, est le
// meilleur»: the subject's apposition). Not after a subject pronoun nor a
// demonstrative.
bool EstEntreItemsDeListe(Mot* mot)
{
    if (TexteEcrit(mot) != "est" || Precedent(mot, EstSujetOuDemonstratif) != nullptr) return false;
    const auto nom = [](const std::vector<Mot*>& l) {
        return !l.empty() &&
               std::any_of(l.begin(), l.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; }) &&
               std::none_of(l.begin(), l.end(), [](const Mot* m) { return EstVerbeFiniEcrit(m); });
    };
    const std::vector<Mot*> dernier = MotVoisin(mot, true);
    if (!nom(dernier) ||
        !std::all_of(dernier.begin(), dernier.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    const std::string determinant = MotsSuivants(mot, 1)[0];
    if (!EstDeterminantEcrit(determinant)) return false;
    const std::vector<Mot*> suivant = MotVoisin(mot, false);
    if (suivant.empty()) return false;
    const std::vector<Mot*> tete = MotVoisin(suivant.front(), false);
    if (!std::any_of(tete.begin(), tete.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; })) return false;
    // The determiner that opens the group ending with `fin`, within `pas`
    // words back, none of them a finite verb nor a clause's bound.
    const auto ouvre = [&determinant](const Mot* fin, int pas) -> const Mot* {
        const Mot* courant = fin;
        for (int i = 0; i < pas; ++i) {
            const std::vector<Mot*> avant = MotVoisin(courant, true);
            if (avant.empty()) return nullptr;
            const std::string forme = FormeMinuscule(avant.front());
            if (forme == determinant) return avant.front();
            if (BornePropositionAvant(forme) || OuvreSubordonnee(forme) ||
                std::any_of(avant.begin(), avant.end(), [](const Mot* m) { return EstVerbeFiniEcrit(m); }))
                return nullptr;
            courant = avant.front();
        }
        return nullptr;
    };
    const Mot* second = ouvre(dernier.front(), 4);
    if (second == nullptr) return false;
    const std::vector<Mot*> virgule = MotVoisin(second, true);
    if (virgule.empty() || TexteEcrit(virgule.front()) != ",") return false;
    const std::vector<Mot*> premier = MotVoisin(virgule.front(), true);
    if (premier.empty() ||
        !std::any_of(premier.begin(), premier.end(), [](const Mot* m) { return m->DonneCategorie() == kNom; }))
        return false;
    const Mot* ouvrant = ouvre(premier.front(), 5);
    if (ouvrant == nullptr || (!nom(premier) && MotVoisin(premier.front(), true).front() != ouvrant)) return false;
    return PropositionAvecVerbeAvant(ouvrant, true);
}

bool EstAvantPrepositionRepetee(Mot* mot)
{
    if (TexteEcrit(mot) != "est" || Precedent(mot, EstSujetOuDemonstratif) != nullptr) return false;
    const auto estDe = [](const std::string& f) { return f == "de" || f == "d'" || f == "d\xD5"; };
    static const char* const kPrepositions[] = {"\x88", "avec", "dans", "par",  "pour",
                                                "sur",  "sous", "chez", "vers", "sans"};
    const std::string preposition = MotsSuivants(mot, 1)[0];
    bool connue = estDe(preposition);
    for (const char* p : kPrepositions) connue = connue || preposition == p;
    if (!connue) return false;
    std::vector<Mot*> avant = MotVoisin(mot, true);
    for (int pas = 0; pas < 6 && !avant.empty(); ++pas) {
        const std::string forme = FormeMinuscule(avant.front());
        if (forme == preposition || (estDe(forme) && estDe(preposition)))
            return pas > 0 && PropositionAvecVerbeAvant(mot, true);
        if (BornePropositionAvant(forme) || OuvreSubordonnee(forme) ||
            std::any_of(avant.begin(), avant.end(), [](const Mot* l) { return EstVerbeFiniEcrit(l); }))
            return false;
        avant = MotVoisin(avant.front(), true);
    }
    return false;
}

// Whether the readings `l` are those of a word of a title's noun group: a
// noun, an adjective, a participle or a proper noun, no determiner, and no
// finite verb unless `premier` (the word that opens the title, capitalised
// there: «Sauvegarde», «Pilotes», a noun that is also a verb).
static bool MotDeTitre(const std::vector<Mot*>& l, bool premier)
{
    const bool nom = std::any_of(l.begin(), l.end(), [premier](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        return c == kNom || c == 68 || (!premier && (c == kAdjectif || c == kParticipePasse));
    });
    return nom && std::none_of(l.begin(), l.end(), [premier](const Mot* m) {
               return m->DonneCategorie() == kDeterminant || (!premier && EstVerbeFiniEcrit(m));
           });
}

bool EstEntreNomsDeTitre(Mot* mot)
{
    if (TexteEcrit(mot) != "est") return false;
    const auto estDe = [](const std::string& f) { return f == "de" || f == "d'" || f == "d\xD5"; };
    // Back to the opening guillemet: the title opens with a bare noun.
    std::vector<Mot*> avant = MotVoisin(mot, true);
    for (int pas = 0;; ++pas) {
        if (avant.empty() || pas == 5) return false;
        const std::vector<Mot*> precedent = MotVoisin(avant.front(), true);
        const bool premier = !precedent.empty() && TexteEcrit(precedent.front()) == "\xC7";
        if (!(estDe(FormeMinuscule(avant.front())) && !premier && pas > 0) && !MotDeTitre(avant, premier)) return false;
        if (premier) break;
        avant = precedent;
    }
    // On to the closing guillemet: a bare noun or «de» right after «est»,
    // the words of a noun group after it.
    std::vector<Mot*> apres = MotVoisin(mot, false);
    for (int pas = 0;; ++pas) {
        if (apres.empty() || pas == 5) return false;
        const std::string forme = FormeMinuscule(apres.front());
        if (forme == "\xC8") return pas > 0;
        const bool de = estDe(forme);
        if (!de && !MotDeTitre(apres, false)) return false;
        if (pas == 0 && !de && std::any_of(apres.begin(), apres.end(), [](const Mot* m) {
                return m->DonneCategorie() == kAdjectif || m->DonneCategorie() == kParticipePasse;
            }))
            return false;
        apres = MotVoisin(apres.front(), false);
    }
}

bool EstApresGroupeDEntre(Mot* mot)
{
    if (TexteEcrit(mot) != "est" || Precedent(mot, EstSujetOuDemonstratif) != nullptr ||
        !EstDeterminantEcrit(MotsSuivants(mot, 1)[0]))
        return false;
    std::vector<Mot*> avant = MotVoisin(mot, true);
    for (int pas = 0; pas < 7 && !avant.empty(); ++pas) {
        const std::string forme = FormeMinuscule(avant.front());
        if (forme == "entre") return pas > 1 && PropositionAvecVerbeAvant(avant.front(), true);
        if (BornePropositionAvant(forme) || OuvreSubordonnee(forme) ||
            std::any_of(avant.begin(), avant.end(), [](const Mot* l) { return EstVerbeFiniEcrit(l); }))
            return false;
        avant = MotVoisin(avant.front(), true);
    }
    return false;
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
        EnregistreConditionHomophoneMotParDefaut("EstAvantGroupeApresVerbe", &EstAvantGroupeApresVerbe);
        EnregistreConditionHomophoneMotParDefaut("AvantLocutionDeA", &AvantLocutionDeA);
        EnregistreConditionHomophoneMotParDefaut("ApresVerbeDeSujetAvantArticle", &ApresVerbeDeSujetAvantArticle);
        EnregistreConditionHomophoneMotParDefaut("AvantArticleElide", &AvantArticleElide);
        EnregistreConditionHomophoneMotParDefaut("EtAvantAttributNominal", &EtAvantAttributNominal);
        EnregistreConditionHomophoneMotParDefaut("EstEntreAttributs", &EstEntreAttributs);
        EnregistreConditionHomophoneMotParDefaut("EstAvantNomPluriel", &EstAvantNomPluriel);
        EnregistreConditionHomophoneMotParDefaut("EstAvantGroupeEtSonVerbe", &EstAvantGroupeEtSonVerbe);
        EnregistreConditionHomophoneMotParDefaut("MesAvantMotDeMais", &MesAvantMotDeMais);
        EnregistreConditionHomophoneMotParDefaut("OuApresNomDeLieu", &OuApresNomDeLieu);
        EnregistreConditionHomophoneMotParDefaut("EstAvantVerbePluriel", &EstAvantVerbePluriel);
        EnregistreConditionHomophoneMotParDefaut("EstEntreGroupesPluriels", &EstEntreGroupesPluriels);
        EnregistreConditionHomophoneMotParDefaut("EtAvantEnCours", &EtAvantEnCours);
        EnregistreConditionHomophoneMotParDefaut("EstAvantPrepositionRepetee", &EstAvantPrepositionRepetee);
        EnregistreConditionHomophoneMotParDefaut("OuAvantVerbeDeuxiemePluriel", &OuAvantVerbeDeuxiemePluriel);
        EnregistreConditionHomophoneMotParDefaut("OuEntreNomsNusEnFin", &OuEntreNomsNusEnFin);
        EnregistreConditionHomophoneMotParDefaut("OuEntreGroupesSansVerbe", &OuEntreGroupesSansVerbe);
        EnregistreConditionHomophoneMotParDefaut("EstEntreItemsDeListe", &EstEntreItemsDeListe);
        EnregistreConditionHomophoneMotParDefaut("EstEntreNomsDeTitre", &EstEntreNomsDeTitre);
        EnregistreConditionHomophoneMotParDefaut("EstApresGroupeDEntre", &EstApresGroupeDEntre);
        EnregistreConditionHomophoneMotParDefaut("PretApresAPeu", &PretApresAPeu);
        EnregistreConditionHomophoneMotParDefaut("LaApresEtreAvantComplement", &LaApresEtreAvantComplement);
        EnregistreConditionHomophoneMotParDefaut("MaisEnTeteAvantNomPluriel", &MaisEnTeteAvantNomPluriel);
        EnregistreConditionHomophoneMotParDefaut("LeursEntreSujetEtVerbe", &LeursEntreSujetEtVerbe);
    });
}
