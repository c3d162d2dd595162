// The analysis of one written form outside the sentence pipeline: the readings
// the lexicon gives for it (exact lookup, spelling lookup or pattern search),
// the filter and the acceptance that every reading made by the lexicon goes
// through, their display order, the choice of one reading by a criterion,
// the readings of every word sequence of a short text, the spellings and
// homographs of a form, and the fixed readings built from their source list.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/bytes/ApostropheLexique.h"
#include "base/bytes/AutomateDeterministe.h"
#include "base/bytes/CAutomateDet.h"
#include "base/bytes/CasseMots.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/containers/TranstypageParClasse.h"
#include "base/text/ServiceAlertes.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexComparaisons.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/ListesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/MotAnglais.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/SourcesMotsEternels.h"
#include "engine/words/TableFormesNumerotees.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/TableMotifsFormes.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/TableTerminaisonsVerbales.h"
#include "settings/_Reglages.h"

namespace {

constexpr int kTailleForme = 512;
// Readings kept by a pattern search.
constexpr int kMaxLecturesMotif = 500;
// Message and code of the alert raised when a single-form analysis fails.
constexpr int kMessageErreurAnalyse = 4;
constexpr int kCodeErreurAnalyse = 601;

// Tokens covered by a reading whose case matched its lexeme's.
constexpr JetonAnalex kBitCasseLue = 1u << 9;

bool EstMajusculeTexte(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMajConsonne || k == kClasseMajVoyelle;
}

bool EstApostrophe(unsigned char c)
{
    return c == '\'' || c == '`' || c == 0xAB || c == 0xD4 || c == 0xD5;
}

// The function words cut from the end of a form, with their kind.
struct Suffixe {
    const char* texte;
    uint8_t sorte;
};
const Suffixe kSuffixes[] = {
    {"au", 1}, {"aux", 1}, {"\x88", 1}, {"de", 2},     {"du", 2}, {"d'", 2}, {"d\xD5", 2}, {"des", 2},
    {"ou", 3}, {"que", 4}, {"qu'", 4},  {"qu\xD5", 4}, {"si", 5}, {"s'", 5}, {"s\xD5", 5},
};

Mot* Lecture(Cellule* c)
{
    return static_cast<Mot*>(c->donnee);
}

template <typename F>
void PourChaqueRetenu(Liste* liste, F f)
{
    if (liste == nullptr) return;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
        if (Mot* m = Lecture(c); m != nullptr && m->EstRetenu()) f(m);
}

int32_t Longueur(const char* s)
{
    return s != nullptr ? static_cast<int32_t>(std::strlen(s)) : 0;
}

// Number of bytes that differ between two texts of the same length only by
// their case.
int DifferencesDeCasse(const char* a, const char* b, int32_t n)
{
    int d = 0;
    for (int32_t i = 0; i < n; ++i)
        if (a[i] != b[i] && DonneMinusculeEtCasse(a[i]) == DonneMinusculeEtCasse(b[i])) ++d;
    return d;
}

// Same initial form (the form the reading had when it was made).
bool MemeFormeInitiale(const Mot* a, const Mot* b)
{
    char fa[kTailleForme];
    char fb[kTailleForme];
    const char* x = a->DonneFormeInitiale(fa, kTailleForme);
    const char* y = b->DonneFormeInitiale(fb, kTailleForme);
    return x != nullptr && y != nullptr && std::strcmp(x, y) == 0;
}

// One pass of swaps: for each position i and each later position j, the
// readings standing there at that moment are swapped when `echange` says so.
template <typename F>
void PasseEchanges(Liste* liste, F echange)
{
    for (Cellule* i = liste->Debut; i != nullptr; i = i->suivant)
        for (Cellule* j = i->suivant; j != nullptr; j = j->suivant) {
            Mot* a = Lecture(i);
            Mot* b = Lecture(j);
            if (a != nullptr && b != nullptr && echange(a, b)) std::swap(i->donnee, j->donnee);
        }
}

}  // namespace

// --- Hooks of the lexicon's readings ---

namespace {

// The token whose copy starts at that offset of the sentence's folded copy;
// `defaut` when none does.
int32_t JetonA(const CellulePhrase* cellule, int32_t nbJetons, std::ptrdiff_t decalage, int32_t defaut)
{
    if (cellule == nullptr || cellule->mesJetons == nullptr) return defaut;
    const int32_t n = std::min<int32_t>(nbJetons, cellule->monNbJetons);
    for (int32_t i = 0; i < n; ++i)
        if (cellule->mesJetons[i].debutCopie == decalage) return i;
    return defaut;
}

// The token after the last one that a match of that length from the start
// of token `premier` covers (at least premier + 1, at most the count).
int32_t JetonFin(const CellulePhrase* cellule, int32_t nbJetons, int32_t premier, int32_t longueur)
{
    if (cellule == nullptr || cellule->mesJetons == nullptr || premier < 0) return premier + 1;
    const int32_t n = std::min<int32_t>(nbJetons, cellule->monNbJetons);
    if (premier >= n) return premier + 1;
    const int32_t fin = cellule->mesJetons[premier].debutCopie + longueur;
    int32_t j = premier + 1;
    while (j < n && cellule->mesJetons[j].debutCopie < fin) ++j;
    return j;
}

}  // namespace

int Analex::DonneNoJeton(const char* debut, const char* /*fin*/)
{
    // A single form is one token; in a sentence the token where the match
    // starts (the token under analysis when the match starts elsewhere).
    if (monInfo.monEtat == 1 || monInfo.monEtat == 2 || maCellule == nullptr || debut == nullptr ||
        monInfo.maChaineDebut == nullptr)
        return monInfo.monEtat == 1 || monInfo.monEtat == 2 ? 0 : monInfo.maPosJeton;
    return JetonA(maCellule, monNbJetons, debut - monInfo.maChaineDebut, monInfo.maPosJeton);
}

int32_t Analex::DonneFinLecture(int32_t premier, int32_t longueur) const
{
    if (monInfo.monEtat == 1 || monInfo.monEtat == 2 || maCellule == nullptr) return premier + 1;
    return JetonFin(maCellule, monNbJetons, premier, longueur);
}

bool Analex::FiltreLecture(const DemandeLecture& demande, Mot** existante)
{
    if (existante != nullptr) *existante = nullptr;
    if (demande.nbCorrections > 0 &&
        EstCorrectionSuperflue(demande.categorie, demande.nbCorrections, demande.noLexie, nullptr))
        return false;
    Mot* remplacee = nullptr;
    if (LectureDejaVue(demande, false, &remplacee) == 1) return false;
    if (existante != nullptr) *existante = remplacee;
    return true;
}

bool Analex::RefuseCorrectionsDes(uint16_t categorie, int32_t corrections, int32_t noLexie)
{
    // The filter above with the count as its fewest: a correction refused
    // because a reading of its category is closer is refused at any greater
    // count as well.
    return corrections > 0 && EstCorrectionSuperflue(categorie, corrections, noLexie, nullptr);
}

void Analex::MarqueJumelle(Mot* existante)
{
    // The new reading supersedes the one the filter reported.
    if (existante != nullptr) existante->MetsEtatElimination(1);
}

Mot* Analex::FabriqueLecture(const DemandeLecture& demande, Lexie* lexie, SorteLecture sorte, int noJeton,
                             const char* texte, int longueur)
{
    if (lexie == nullptr || texte == nullptr || longueur < 0 || longueur >= kTailleForme) return nullptr;
    char minuscules[kTailleForme];
    ::DonneCasse(texte, minuscules, longueur);
    minuscules[longueur] = 0;
    const int32_t debut = noJeton;
    const int32_t fin = DonneFinLecture(noJeton, demande.longueur);
    const int32_t ecart = demande.nbCorrections;
    Tas* tas = lexie->DonneTasLexie() != nullptr ? lexie->DonneTasLexie() : monTasCourant;
    if (tas == nullptr) return nullptr;
    if (sorte == SorteLecture::kAnglais) {
        Mot* mot = new (tas) MotAnglais();
        mot->Initialise(debut, fin, texte, minuscules, longueur, ecart, lexie);
        return mot;
    }
    if (sorte == SorteLecture::kSimple) {
        Mot* mot = new (tas) Mot();
        mot->Initialise(debut, fin, texte, minuscules, longueur, ecart, lexie);
        return mot;
    }
    // Gender class x 4 + number class; an open class stays both.
    const uint8_t genre = static_cast<uint8_t>((demande.classeFlexion >> 2) & 3);
    const uint8_t nombre = static_cast<uint8_t>(demande.classeFlexion & 3);
    auto* mot = new (tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(debut, fin, texte, minuscules, longueur, ecart, lexie, genre != 0 ? genre : 3,
                              nombre != 0 ? nombre : 3);
    return mot;
}

Liste* Analex::DonneLecturesForme(const char* forme, int longueur, Tas* tas)
{
    return AnalyseForme(forme, longueur, false, false, true, true, false, false, 6, tas, nullptr, 0);
}

// --- Filter and acceptance ---

namespace {

// Whether a reading's form is a verb form given, whatever its case: the
// form in lower case is made once, at the first reading asked about.
class FormeVerbaleMinuscule {
public:
    explicit FormeVerbaleMinuscule(const char* forme) : maForme(forme) {}
    bool Meme(const Mot* m)
    {
        if (monEtat == kAFaire) {
            const int32_t n = Longueur(maForme);
            if (n <= 0 || n >= kTailleForme) {
                monEtat = kToujours;
            } else {
                ::DonneCasse(maForme, mesMinuscules, n);
                mesMinuscules[n] = 0;
                monEtat = kFaite;
            }
        }
        if (monEtat == kToujours) return true;
        const char* forme = m->DonneForme();
        return forme != nullptr && std::strcmp(forme, mesMinuscules) == 0;
    }

private:
    enum Etat : uint8_t { kAFaire, kToujours, kFaite };
    const char* maForme;
    Etat monEtat = kAFaire;
    char mesMinuscules[kTailleForme];
};

}  // namespace

int Analex::LectureDejaVue(const DemandeLecture& candidat, bool drapeau2, Mot** lecture)
{
    if (lecture != nullptr) *lecture = nullptr;
    const bool forme = monInfo.monEtat == 1 || monInfo.monEtat == 2;
    Liste* liste = forme ? mesMotsForme : mesMotsTexte;
    if (monInfo.monEtat == 1 && !estRequeteMotif && !mesDrapeauxForme[0] && candidat.longueur + 2 < maLongueurForme)
        return 1;
    if (liste == nullptr) return 0;
    const bool verbe = candidat.categorie == 151;
    // Two corrections of one verb that make different forms («rapportes»,
    // «rapportés») are two proposals.
    const bool formeComptee = verbe && candidat.nbCorrections > 0 && candidat.forme != nullptr;
    FormeVerbaleMinuscule formeVerbale(candidat.forme);
    // A reading that may answer: a corrected verb's readings of the lexeme
    // nearly all make other forms, so the form is asked first (every test
    // before the answer only reads the reading, so their order changes
    // nothing).
    const auto aVoir = [&](Mot* m) { return m != nullptr && (!formeComptee || formeVerbale.Meme(m)); };
    // The answer on a reading of the candidate's lexeme that aVoir admits: 0
    // or 1 once decided, -1 to look further.
    const auto decide = [&](Mot* m) -> int {
        if (!m->EstRetenu() || m->DonneNoLexie() != candidat.noLexie) return -1;
        if (m->DonneCategorie() != candidat.categorie) return -1;
        const int32_t ecartLecture = m->DonneEcart();
        if (verbe) {
            // A verb form: same kind when the analysis flag 2 agrees.
            if (m->ADrapeauAnalyse2() == drapeau2) {
                if (candidat.nbCorrections >= ecartLecture) return 1;
                if (lecture != nullptr) *lecture = m;
                return 0;
            }
            if (monInfo.monEtat == 1) {
                if (!m->ADrapeauAnalyse2()) return 1;
                if (lecture != nullptr) *lecture = m;
                return 0;
            }
            return -1;
        }
        if (candidat.nbCorrections < ecartLecture ||
            (candidat.nbCorrections == 0 && ecartLecture == 0 && m->DonneLongueur() < candidat.longueur)) {
            if (lecture != nullptr) *lecture = m;
            return 0;
        }
        if (drapeau2 && !m->ADrapeauAnalyse2()) return 1;
        if (!drapeau2 && m->ADrapeauAnalyse2()) {
            if (lecture != nullptr) *lecture = m;
            return 0;
        }
        return 1;
    };
    if (!forme) {
        // The sentence's list only grows between two emptyings: its index
        // gives the readings of the lexeme in the list's order.
        monIndexTexte.Suis(liste);
        for (int32_t i = monIndexTexte.Premiere(candidat.noLexie); i >= 0; i = monIndexTexte.Suivante(i)) {
            Mot* m = monIndexTexte.Lecture(i);
            if (!aVoir(m)) continue;
            if (const int r = decide(m); r >= 0) return r;
        }
        return 0;
    }
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* m = Lecture(c);
        if (!aVoir(m)) continue;
        if (const int r = decide(m); r >= 0) return r;
    }
    return 0;
}

bool Analex::FiltreLecture(Mot* lecture)
{
    if (lecture == nullptr) return false;
    if (estRequeteMotif) {
        if (lecture->ADrapeauAnalyse1OuTrait56A58() || lecture->AUnTraitEntre(957, 972) ||
            lecture->DonneCategorie() == 38 || lecture->ATrait(59))
            return false;
        if (!mesOptionsMotif[5] && (lecture->ATrait(345) || lecture->DonneCategorie() == 68)) return false;
    }
    if (lecture->DonneEcart() >= 6 + maToleranceForme) return false;
    const int client = monInfo.client & 0xff;
    if (monInfo.monEtat == 1 && client >= 1 && client <= 8 && estStructuresPretes) {
        const uint16_t c = lecture->DonneCategorie();
        if ((c == 133 && lecture->DonneGenre() == 2 && lecture->DonneNombre() == 1) || c == 38 ||
            lecture->EstLexie(914) || lecture->ATrait(1218) || lecture->ATrait(1422))
            return false;
    }
    if (lecture->ATrait(2177) && client != 7) return false;
    return AccepteLecture(lecture, nullptr) == 1;
}

int Analex::AccepteLecture(Mot* r, Liste* cible)
{
    if (r == nullptr) return 0;
    const bool formeSeule = monInfo.monEtat == 1 || monInfo.monEtat == 2;
    const bool phrase = cible == nullptr && !formeSeule;
    const int32_t ecartEntree = r->DonneEcart();

    // Case of a capitalised sentence token.
    if (phrase && !estRequeteMotif && DonneCasse(r->DonneDebut(), r->DonneFin()) == 6 && !r->ADrapeauMorpho0() &&
        !r->ATrait337A339Ou345()) {
        int32_t ecart = r->DonneEcart();
        if (ecart == 0 && r->ADrapeauAnalyse1()) ecart = 1;
        const int32_t l = r->DonneLongueur();
        double tolere = 0;
        if (r->DonneCategorie() == 68) {
            if (r->ATraitSemantique(1524) || r->ATraitSemantique(1811) || r->ATraitSemantique(1560) ||
                r->ATraitSemantique(1668))
                tolere = 0.4 * l;
        } else if (r->ATraitSemantique(1668)) {
            tolere = 0.4 * l;
        } else if (r->DonneDebut() == 0) {
            tolere = 0.363 * l;
        }
        if (ecart > static_cast<int32_t>(tolere)) return 0;
    }

    // Case of the display form against the form under analysis.
    if (estStructuresPretes && !(r->DonneCategorie() == 67 && r->DonneAttributLexieD() == 0) && !r->ADrapeauEtat1() &&
        (cible != nullptr || formeSeule) && maForme != nullptr) {
        const char* minuscules = r->DonneFormeMinusculeFigee();
        const int32_t n = Longueur(minuscules);
        const uint8_t casseLexie = r->DonneCasseLexie();
        // A lower-case reading of a lower-case form equal to it differs in
        // nothing.
        const bool identique = casseLexie == 1 && maCasseForme == 1 && n == maLongueurForme &&
                               std::memcmp(minuscules, maForme, static_cast<std::size_t>(n)) == 0;
        if (!identique && n == maLongueurForme && n > 0 && n < kTailleForme) {
            char affichage[kTailleForme];
            ConvertisCasse(minuscules, affichage, n, casseLexie == 0 ? 6 : casseLexie);
            if (!r->ATrait1131() && maCasseForme != 1) ConvertisCasse(affichage, affichage, n, maCasseForme);
            affichage[n] = 0;
            const int differences = DifferencesDeCasse(affichage, maForme, n);
            if (differences > 0) {
                if (r->DonneEcart() == 0) r->MetsIndicateur20(true);
                r->AjouteEcart(static_cast<uint8_t>(std::min(differences, 255)));
            }
            bool casse = false;
            bool accent = false;
            DonneDifferencesCasseAccent(affichage, n, maForme, n, casse, accent);
            if (accent) r->MetsIndicateur25(true);
        }
    }

    // Case of a sentence's reading against its lexeme's.
    bool casseRespectee = false;
    if (phrase) {
        if (r->ATrait(1424) && r->DonneFin() < monNbJetons && LongueurJeton(r->DonneFin()) > 0 &&
            DonneTexteJeton(r->DonneFin())[0] == '.')
            return 0;
        if (!ComparePhraseCasse(r, casseRespectee)) return 0;
        // A short word's first try keeps only the readings of its own tokens.
        if (monInfo.estEnRecup && estFormeCourte && !r->AIndicateurs(uint64_t{1} << 17) &&
            (r->DonneFin() - r->DonneDebut() > mesJetonsRestants || r->DonneLongueur() > 3))
            return 0;
        AccepteLecturePhrase(r, ecartEntree, casseRespectee);
        return 1;
    }

    if (estRequeteMotif) {
        if (!EstVarianteAdmise(r, !estReformeZero, !estReformeUn)) return 0;
        for (uint16_t t : {105, 107, 108, 110, 111, 1212})
            if (r->ATrait(t)) return 0;
        if (monNbLecturesGardees >= kMaxLecturesMotif) return 0;
        ++monNbLecturesGardees;
    }

    if (monInfo.monPrefixe != nullptr) r->MetsComplementForme(monInfo.monPrefixe);
    if (monInfo.monSuffixe != nullptr) r->MetsInsertion(monInfo.monSuffixe, monInfo.monTypeSuffixe);
    if (r->DonneEcart() < monInfoLangue.monPlusPetitNbErreurs) monInfoLangue.monPlusPetitNbErreurs = r->DonneEcart();
    if (cible == nullptr && mesMotsForme != nullptr) mesMotsForme->AjouteFin(r);
    ++monNbLecturesAcceptees;
    return 1;
}

bool Analex::ComparePhraseCasse(Mot* r, bool& casseRespectee)
{
    casseRespectee = false;
    if (!estStructuresPretes || (r->DonneCategorie() == 67 && r->DonneAttributLexieD() == 0) || r->ADrapeauEtat1())
        return true;
    bool meme = false;
    bool differe = false;
    r->CompareCasse(meme, differe);
    casseRespectee = meme && !differe;
    int32_t longueurTexte = 0;
    const char* texte = DonneTexteMot(r, &longueurTexte);
    if (differe) {
        // One difference for each letter the lexeme writes as a capital and
        // the text does not (at least one).
        int differences = 0;
        const char* minuscules = r->DonneFormeMinusculeFigee();
        const int32_t n = Longueur(minuscules);
        if (texte != nullptr && n == longueurTexte && n > 0 && n < kTailleForme) {
            char affichage[kTailleForme];
            const uint8_t casseLexie = r->DonneCasseLexie();
            ConvertisCasse(minuscules, affichage, n, casseLexie == 0 ? 6 : casseLexie);
            for (int32_t i = 0; i < n; ++i)
                if (affichage[i] != texte[i] && DonneMinusculeEtCasse(affichage[i]) == texte[i]) ++differences;
        }
        if (differences == 0) differences = 1;
        if (r->DonneEcart() == 0) r->MetsIndicateur20(true);
        r->AjouteEcart(static_cast<uint8_t>(std::min(differences, 255)));
        Tas* tas = monTasCourant;
        if (r->DonneCategorie() != 68) {
            r->MetsDrapeauAnalyse1(true);
            const char* message = "La casse (majuscules et minuscules) n’est pas respectée dans ce mot."_mr;
            if (tas != nullptr)
                r->AjouteDetection(18, 2, 350, 156, 0, 1, 0, tas->CopieChaine(message, std::strlen(message)), nullptr);
        } else if (texte == nullptr || longueurTexte <= 0 || !EstMajusculeTexte(texte[0])) {
            r->MetsDrapeauAnalyse1(true);
            const char* message = "La majuscule est requise sur le nom propre."_mr;
            if (tas != nullptr)
                r->AjouteDetection(18, 2, 349, 156, 0, 8, 0, tas->CopieChaine(message, std::strlen(message)), nullptr);
        }
    }
    // A reading whose lexeme requires its case: no correction of a number or
    // an abbreviation, no reading of another case.
    if (r->ATrait(1420)) {
        if (r->ATrait337A339Ou345() && r->DonneEcart() > 0) return false;
        if (r->AIndicateur12()) return false;
        if (DonneCasseJetons(r->DonneDebut(), r->DonneFin()) != r->DonneCasseLexie()) return false;
    }
    // A form that differs from the text only by its accents.
    const char* forme = r->DonneForme();
    if (texte != nullptr && forme != nullptr && longueurTexte > 0) {
        bool casse = false;
        bool accent = false;
        DonneDifferencesCasseAccent(forme, Longueur(forme), texte, longueurTexte, casse, accent);
        if (accent) r->MetsIndicateur25(true);
    }
    return true;
}

void Analex::AccepteLecturePhrase(Mot* r, int32_t ecartEntree, bool casseRespectee)
{
    const int32_t debut = r->DonneDebut();
    const int32_t fin = r->DonneFin();
    const uint16_t c = r->DonneCategorie();
    // A reading over several tokens: the tokens it covers get no word
    // analysis of their own.
    const bool marque = r->ADrapeauLecture2() ||
                        (!(r->ATrait337A339Ou345() && r->ADrapeauAnalyse1()) && !r->ATrait(1103) && !r->ATrait(1104));
    if (marque && fin - debut > 1 && (r->DonneEcart() == 0 || r->AIndicateur12()) && !EstDebutLocution(c)) {
        for (int32_t i = debut + 1; i < fin; ++i) MetsDrapeauxJeton(i, 1u << 5, true);
        r->MetsDrapeauLecture2(true);
    }
    // A word begins after it.
    if (!r->ADrapeauAnalyse3() && fin < monNbJetons) MetsDrapeauxJeton(fin, 1u, true);
    // The found flags.
    mesDrapeauxPasse[0] = true;
    if (r->DonneClasseLexie(true) > 20 || (c == 68 && !r->ADrapeauMorpho0())) {
        mesDrapeauxPasse[1] = true;
        if (r->AIndicateur12() && !r->ATrait(1420)) mesDrapeauxPasse[2] = true;
    }
    if (r->DonneEcart() == 0 && !r->ADrapeauAnalyse2()) mesDrapeauxPasse[2] = true;
    if (monInfo.estEnRecupCarMotPeuFrequent) r->MetsIndicateurs(0x80000, true);
    ++monNbLecturesAcceptees;
    if (mesMotsTexte != nullptr) mesMotsTexte->AjouteFin(r);
    AjouteMot(r);
    // A corrected reading, or one whose case did not match, raises its
    // spelling detections, on the text it covers as written.
    const bool corrigee = ecartEntree > 0 || (!casseRespectee && r->DonneEcart() > 0);
    if (corrigee && !r->ADrapeauMorpho0() && maCellule != nullptr && maCellule->mesJetons != nullptr &&
        monInfo.maChaineDebutOrig != nullptr && debut >= 0 && debut < monNbJetons && debut < maCellule->monNbJetons) {
        const int32_t a = maCellule->mesJetons[debut].debutCopie;
        int32_t b = fin < monNbJetons && fin < maCellule->monNbJetons ? maCellule->mesJetons[fin].debutCopie
                                                                      : maCellule->maLongueurJetons;
        while (b > a && monInfo.maChaineDebutOrig[b - 1] == ' ') --b;
        if (a >= 0 && b > a) SignaleFauteOrthographe(r, monInfo.maChaineDebutOrig + a, b - a);
    }
    // A reading of the right case marks the tokens it covers as read.
    if (casseRespectee)
        for (int32_t i = std::max<int32_t>(debut, 0); i < fin && i < monNbJetons; ++i)
            MetsDrapeauxJeton(i, kBitCasseLue, true);
}

// --- Single-form analysis ---

Liste* Analex::AnalyseForme(const char* forme, int longueur, bool viderTas, bool orthographe, bool lexique, bool usager,
                            bool formesSpeciales, bool ordonne, int client, Tas* tas, int* statut, int limite)
{
    if (statut != nullptr) *statut = 0;
    if (monDico == nullptr || !monDico->EstOuvert()) return nullptr;
    if (forme == nullptr) forme = "";
    if (longueur < 0) longueur = Longueur(forme);
    monDicoConsulte = monDico;
    SauveEtat(viderTas, client, tas);
    Liste* resultat = mesMotsForme;
    char* ancienneForme = maForme;
    const int32_t ancienneLongueur = maLongueurForme;
    const uint8_t ancienneCasse = maCasseForme;
    const int32_t ancienneTolerance = maToleranceForme;
    monNbLecturesGardees = 0;
    try {
        AnalyseFormeEtat(forme, longueur, orthographe, lexique, usager, formesSpeciales, statut, limite);
        // Gentilés without their lexeme's attribute get their other readings.
        std::vector<Mot*> gentiles;
        PourChaqueRetenu(mesMotsForme, [&](Mot* m) {
            if (m->DonneCategorie() == 67 && m->DonneAttributLexieD() == 0) gentiles.push_back(m);
        });
        for (Mot* m : gentiles) AjouteGentile(m);
    } catch (...) {
        MessageErreurGlobale(kMessageErreurAnalyse, kCodeErreurAnalyse);
    }
    const int32_t longueurTexte = maLongueurForme;
    char* texte = maForme;
    RetablitEtat();
    maForme = ancienneForme;
    maLongueurForme = ancienneLongueur;
    maCasseForme = ancienneCasse;
    maToleranceForme = ancienneTolerance;
    if (resultat == nullptr) return nullptr;
    TermineListeForme(resultat, texte, longueurTexte, formesSpeciales, ordonne, client);
    return resultat;
}

void Analex::AnalyseFormeEtat(const char* forme, int longueur, bool orthographe, bool lexique, bool usager,
                              bool formesSpeciales, int* statut, int limite)
{
    (void)limite;
    Tas* tas = monTasCourant;
    if (tas == nullptr || longueur >= kTailleForme) return;
    int debut = 0;
    int fin = longueur;
    // 5. An elided word cut off the front, a function word off the end.
    if (orthographe && !estRequeteMotif) {
        const auto* o = reinterpret_cast<const unsigned char*>(forme);
        if (longueur >= 4 && std::strchr("sldmtnj", o[0]) != nullptr &&
            (EstApostrophe(o[1]) || (o[1] == 'e' && o[2] == ' '))) {
            const int n = EstApostrophe(o[1]) ? 2 : 3;
            monInfo.monPrefixe = tas->CopieChaine(forme, static_cast<uint64_t>(n));
            debut = n;
        }
        if (longueur > 4) {
            const char* espace = nullptr;
            for (int i = fin - 1; i > debut; --i)
                if (forme[i] == ' ') {
                    espace = forme + i;
                    break;
                }
            if (espace != nullptr) {
                const char* mot = espace + 1;
                const auto n = static_cast<int>(forme + fin - mot);
                for (const Suffixe& s : kSuffixes) {
                    if (Longueur(s.texte) == n && std::memcmp(s.texte, mot, static_cast<std::size_t>(n)) == 0) {
                        monInfo.monSuffixe = tas->CopieChaine(mot, static_cast<uint64_t>(n));
                        monInfo.monTypeSuffixe = s.sorte;
                        fin = static_cast<int>(espace - forme);
                        break;
                    }
                }
            }
        }
    }
    // 6. A leading hyphen for the clients that ask for it.
    const int client = monInfo.client & 0xff;
    if (debut == 0 && (client == 3 || client == 4) && fin >= 3 && forme[0] == '-') {
        monInfo.monPrefixe = tas->CopieChaine(forme, 1);
        debut = 1;
    }
    if (fin <= debut) return;

    // 7. The form in the pool, its apostrophes normalised, its folded copy.
    const int n = fin - debut;
    char* ecrite = tas->CopieChaine(forme + debut, static_cast<uint64_t>(n));
    char* pliee = static_cast<char*>(tas->Alloue(static_cast<uint64_t>(n) + 1));
    NormaliseApostrophes(ecrite, n, nullptr, kApostropheLexique);
    const uint8_t casse = ::DonneCasse(ecrite, pliee, n);
    pliee[n] = 0;
    maForme = ecrite;
    maLongueurForme = n;
    maCasseForme = estRequeteMotif ? 1 : casse;
    monInfo.maChaineDebut = pliee;
    monInfo.maChaineDebutOrig = ecrite;
    if (monJetonUnique != nullptr)
        *monJetonUnique = (*monJetonUnique & ~(0xFu << 13)) | (static_cast<uint32_t>(maCasseForme & 0xF) << 13);

    EtatRechercheMots& etat = DonneEtatRecherche();
    etat.etat = monInfo.monEtat;
    etat.modeMotif = estRequeteMotif;
    etat.nbLecturesMotif = 0;
    etat.nbCorrespondances = 0;
    etat.debutTexte = pliee;
    etat.finRequise = nullptr;
    etat.modeCasse = 0;
    etat.plusPetitNbErreurs = INT32_MAX;

    // 8. Lookup.
    if (estRequeteMotif) {
        char expression[CAutomateDet::kTailleMaxTraduction + 1];
        const char* aTraduire = monMotif;
        char lettres[CAutomateDet::kTailleMaxReserve + 1];
        if (estRequeteAnagramme) {
            // The pool of letters, then one anagram symbol per pool entry.
            aTraduire =
                monAutomate->PrepareAnagramme(monMotif, -1, lettres, sizeof lettres, nullptr, mesOptionsMotif[3]);
            if (aTraduire == nullptr || *aTraduire == 0) {
                if (statut != nullptr) *statut = 1;
                return;
            }
        }
        if (!monAutomate->TraduisMotif(aTraduire, mesOptionsMotif[2], expression, sizeof expression, mesOptionsMotif[3],
                                       mesOptionsMotif[4], estRequeteAnagramme)) {
            if (statut != nullptr) *statut = 1;
            return;
        }
        std::unique_ptr<AutomateDeterministe> automate = monAutomate->Compile(expression);
        if (automate == nullptr) {
            if (statut != nullptr) *statut = 1;
            return;
        }
        if (estRequeteAnagramme) {
            // The pool's jokers serve only once its letters are used up;
            // letters compared as written unless accents are ignored.
            etat.jokersMotif = mesOptionsMotif[3];
            etat.pliageMotif = mesOptionsMotif[0];
        } else {
            etat.jokersMotif = mesOptionsMotif[0];
            etat.pliageMotif = !mesOptionsMotif[1];
        }
        etat.separateursMotif = mesOptionsMotif[2];
        monDico->ChercheMotif(*monAutomate, *automate, lexique, usager);
        return;
    }
    if (!orthographe) {
        monDico->ChercheForme(pliee, pliee + n, false, lexique, usager, -1);
        // The entries the lexicon writes with capitals («Paris», «Maroc»),
        // which the folded copy does not reach.
        if (lexique) ChercheAvecCapitales(*monDico, pliee, ecrite, pliee + n, casse, n);
        if (monInfo.monPrefixe != nullptr && formesSpeciales) EssaieFormesSpeciales(pliee, pliee + n, ecrite);
        return;
    }
    monInfo.estEnRecup = true;
    if (formesSpeciales && monInfo.monPrefixe != nullptr) EssaieFormesSpeciales(pliee, pliee + n, ecrite);
    monDico->AnalyseForme(pliee, pliee + n, -1);
    if (monInfoLangue.monPlusPetitNbErreurs > 4) {
        maToleranceForme = 2;
        monDico->AnalyseForme(pliee, pliee + n, -1);
        maToleranceForme = 0;
    }
    monInfo.estEnRecup = false;
}

void Analex::EssaieFormesSpeciales(const char* texte, const char* fin, const char* texteEcrit)
{
    bool nombresPermis = true;
    for (int index = 0; index < 96;) {
        // The patterns that cannot start on the form's first byte would each
        // give nothing.
        if (texte != nullptr && fin != nullptr && fin > texte) {
            index = ProchainMotifPossible(index, *texte);
            if (index >= kNbMotifsFormes) break;
        }
        const int avant = index;
        Mot* mot = EssaieMotif(index, texte, fin, texteEcrit, nombresPermis);
        if (mot != nullptr) FiltreLecture(mot);
        if (index <= avant) break;
    }
}

void Analex::TermineListeForme(Liste* liste, const char* texte, int32_t n, bool formesSpeciales, bool ordonne,
                               int client)
{
    (void)formesSpeciales;
    // Equal readings once.
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* a = Lecture(c);
        if (a == nullptr || !a->EstRetenu()) continue;
        for (Cellule* d = c->suivant; d != nullptr; d = d->suivant) {
            Mot* b = Lecture(d);
            if (b != nullptr && b->EstRetenu() && MemeLexieMemeCategorie(a, b) &&
                std::strcmp(a->DonneForme() != nullptr ? a->DonneForme() : "",
                            b->DonneForme() != nullptr ? b->DonneForme() : "") == 0 &&
                a->DonneEcart() <= b->DonneEcart())
                b->MetsEtatElimination(1);
        }
    }
    // An exact reading of the lexeme's own spelling sends away the marked
    // variants that differ from the text.
    bool exacte = false;
    PourChaqueRetenu(liste, [&](Mot* m) {
        if (m->DonneEcart() == 0 && m->DonneOctetLexieD() == 0) exacte = true;
    });
    if (exacte && texte != nullptr) {
        PourChaqueRetenu(liste, [&](Mot* m) {
            if (EgaleTexte(m, texte, n)) return;
            std::string etiquette;
            uint32_t drapeaux = 0;
            DonneMarquesReforme(m, etiquette, drapeaux, ChoixReforme());
            if ((drapeaux & 0x10) != 0) m->MetsEtatElimination(1);
        });
    }
    // A state-1 reading yields to an unflagged one of the same loose form.
    PourChaqueRetenu(liste, [&](Mot* m) {
        if (!m->ADrapeauEtat1()) return;
        PourChaqueRetenu(liste, [&](Mot* autre) {
            if (m->EstRetenu() && !autre->ADrapeauEtat1() && EgalPlies(m->DonneForme(), -1, autre->DonneForme(), -1))
                m->MetsEtatElimination(1);
        });
    });
    if (ordonne && !estRequeteMotif) OrdonneLectures(liste, texte, n, (client & 0xff) == 3);
}

uint8_t Analex::ChoixReforme() const
{
    return mesReglages != nullptr ? mesReglages->rectification.choixRectificationOrthographe : 0;
}

Liste* Analex::AnalyseFormeRecherche(const char* forme, int longueur, bool viderTas, bool orthographe, bool lexique,
                                     bool usager, bool formesSpeciales, bool ordonne, int client, Tas* tas, int* statut,
                                     int limite, int sorteRecherche, uint8_t options)
{
    if (sorteRecherche != 1 && sorteRecherche != 2 && sorteRecherche != kRechercheAnagramme)
        return AnalyseForme(forme, longueur, viderTas, orthographe, lexique, usager, formesSpeciales, ordonne, client,
                            tas, statut, limite);
    if (forme == nullptr || !MetsMotif(forme)) {
        if (statut != nullptr) *statut = 1;
        return monDico != nullptr && monTasCourant != nullptr ? new (monTasCourant) Liste(monTasCourant) : nullptr;
    }
    const bool ancien = estRequeteMotif;
    const bool ancienAnagramme = estRequeteAnagramme;
    bool anciennesOptions[7];
    std::copy(std::begin(mesOptionsMotif), std::end(mesOptionsMotif), anciennesOptions);
    estRequeteMotif = true;
    estRequeteAnagramme = sorteRecherche == kRechercheAnagramme;
    for (int i = 0; i < 6; ++i) mesOptionsMotif[i] = ((options >> i) & 1) != 0;
    mesOptionsMotif[6] = sorteRecherche == 2;
    Liste* liste = AnalyseForme(forme, longueur, viderTas, true, lexique, usager, formesSpeciales, ordonne, client, tas,
                                statut, 0);
    estRequeteMotif = ancien;
    estRequeteAnagramme = ancienAnagramme;
    std::copy(std::begin(anciennesOptions), std::end(anciennesOptions), mesOptionsMotif);
    return liste;
}

// --- Display order ---

void Analex::OrdonneLectures(Liste* liste, const char* texte, int longueur, bool casseLexie)
{
    if (liste == nullptr) return;
    if (texte == nullptr) texte = "";
    const int32_t n = longueur < 0 ? Longueur(texte) : longueur;
    char tampon[kTailleForme];
    // 1. A past participle sends away the verb form of the same fixed form
    // kept at the last fixing.
    PourChaqueRetenu(liste, [&](Mot* p) {
        if (p->DonneCategorie() != 205) return;
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            Mot* m = Lecture(c);
            if (m != p && m->EstRetenu() && m->EstFormeVerbale() && m->AEtatBit2() && m->DonneFormeFigee() != nullptr &&
                p->DonneFormeFigee() != nullptr && std::strcmp(m->DonneFormeFigee(), p->DonneFormeFigee()) == 0) {
                m->MetsEtatElimination(1);
                break;
            }
        }
    });
    // 2. In the lexeme's case: the initial form lowered, the display form
    // written in the lexeme's case mode (an ordinal keeps its own).
    if (casseLexie) {
        PourChaqueRetenu(liste, [&](Mot* m) {
            if (m->DonneCategorie() == 74) return;
            // Lowered copies of a text (false when it does not fit).
            char minuscules[kTailleForme];
            const auto abaisse = [&minuscules](const char* texte, int32_t& l) {
                l = Longueur(texte);
                if (l <= 0 || l >= kTailleForme) return false;
                for (int32_t i = 0; i < l; ++i) minuscules[i] = DonneMinusculeEtCasse(texte[i]);
                minuscules[l] = 0;
                return true;
            };
            int32_t l = 0;
            if (abaisse(m->DonneFormeInitiale(tampon, kTailleForme), l)) m->MetsFormesInitiales(minuscules, nullptr, l);
            if (abaisse(m->DonneForme(), l)) m->MetsFormes(minuscules, nullptr, l);
            ::AppliqueCasse(0, true, false, m);
        });
    }
    // 3. Readings too far from the best distance.
    int32_t plusPetit = 30000;
    PourChaqueRetenu(liste, [&](Mot* m) { plusPetit = std::min<int32_t>(plusPetit, m->DonneEcart()); });
    PourChaqueRetenu(liste, [&](Mot* m) {
        if (m->DonneEcart() > plusPetit + 7) m->MetsEtatElimination(1);
    });
    // 4. Readings too far from the text leave the list.
    bool strict = false;
    PourChaqueRetenu(liste, [&](Mot* m) {
        if (!m->ADrapeauAnalyse1() && EgaleTexte(m, texte, n)) strict = true;
    });
    for (Cellule *prec = nullptr, *c = liste->Debut; c != nullptr;) {
        Mot* m = Lecture(c);
        const bool loin = m == nullptr || !m->EstRetenu() ||
                          (strict && m->ADrapeauAnalyse1OuTrait56A58() && !EgaleTexte(m, texte, n)) ||
                          (n > m->DonneLongueur() + 3 && n > Longueur(m->DonneFormeComplete(tampon, kTailleForme)) + 3);
        if (loin) {
            c = liste->EnleveCellule(prec, c);
        } else {
            prec = c;
            c = c->suivant;
        }
    }
    // 5. The sorts, one after another.
    struct Contexte {
        const char* texte;
        int32_t n;
    } ctx{texte, n};
    auto* arg = &ctx;
    auto trie = [&](bool (*ordre)(void*, void*, void*)) { liste->TrieABulles(ordre, arg); };
    trie([](void* a, void* b, void* x) {
        auto* k = static_cast<Contexte*>(x);
        return CompareMarques(static_cast<Mot*>(a), static_cast<Mot*>(b), k->texte, k->n);
    });
    const bool majuscule =
        n > 0 && (ClasseCar(texte[0]) == kClasseMajConsonne || ClasseCar(texte[0]) == kClasseMajVoyelle);
    if (majuscule)
        liste->TrieABulles(
            [](void* a, void* b) { return ComparePrioriteNomPropre(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    else
        liste->TrieABulles(
            [](void* a, void* b) { return ComparePrioriteCategorie(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    liste->TrieABulles([](void* a, void* b) { return ComparePoids(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    liste->TrieABulles([](void* a, void* b) { return CompareOrdreFormes(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    trie([](void* a, void* b, void* x) {
        return CompareDistance(static_cast<Mot*>(a), static_cast<Mot*>(b), static_cast<Contexte*>(x)->n);
    });
    liste->TrieABulles([](void* a, void* b) { return CompareClasseLexie(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    // 6. Three passes of swaps: a reading the lexicon classes before one it
    // does not class; a noun or adjective before a verb form of the same
    // initial form that is not its lemma; noun and adjective by lexicon class.
    PasseEchanges(liste, [](const Mot* a, const Mot* b) {
        return a->DonneClasseLexie(true) == -1 && b->DonneClasseLexie(true) != -1 && MemeFormeInitiale(a, b);
    });
    PasseEchanges(liste, [&](const Mot* a, const Mot* b) {
        const uint16_t cb = b->DonneCategorieAffichage();
        if (a->DonneCategorieAffichage() != 151 || (cb != 51 && cb != 45) || !MemeFormeInitiale(a, b)) return false;
        const char* initiale = a->DonneFormeInitiale(tampon, kTailleForme);
        const char* lexie = a->DonneFormeLexie();
        return initiale != nullptr && (lexie == nullptr || std::strcmp(initiale, lexie) != 0);
    });
    PasseEchanges(liste, [](const Mot* a, const Mot* b) {
        const uint16_t ca = a->DonneCategorieAffichage();
        const uint16_t cb = b->DonneCategorieAffichage();
        return ((ca == 51 && cb == 45) || (ca == 45 && cb == 51)) && !CompareClasseLexie(a, b);
    });
    // 7. Weight, length, distance, affixes and states.
    liste->TrieABulles([](void* a, void* b) { return ComparePoidsFort(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    trie([](void* a, void* b, void* x) {
        return CompareLongueurProche(static_cast<Mot*>(a), static_cast<Mot*>(b), static_cast<Contexte*>(x)->n);
    });
    trie([](void* a, void* b, void* x) {
        return CompareDistanceLongue(static_cast<Mot*>(a), static_cast<Mot*>(b), static_cast<Contexte*>(x)->n);
    });
    liste->TrieABulles([](void* a, void* b) { return CompareTrait1293(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    trie([](void* a, void* b, void* x) {
        auto* k = static_cast<Contexte*>(x);
        return CompareAffixes(static_cast<Mot*>(a), static_cast<Mot*>(b), k->texte, k->n);
    });
    liste->TrieABulles([](void* a, void* b) { return CompareEtat1(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    liste->TrieABulles([](void* a, void* b) { return CompareOctetD(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    // 8. An enumerator goes after a reading of the same initial form.
    PasseEchanges(liste, [](const Mot* a, const Mot* b) { return EstEnumerateur(a) && MemeFormeInitiale(a, b); });
    // 9. The readings that are the text come first.
    trie([](void* a, void* b, void* x) {
        auto* k = static_cast<Contexte*>(x);
        return CompareTexteSansCasse(static_cast<Mot*>(a), static_cast<Mot*>(b), k->texte, k->n);
    });
    trie([](void* a, void* b, void* x) {
        return CompareFormeExacte(static_cast<Mot*>(a), static_cast<Mot*>(b), static_cast<Contexte*>(x)->texte);
    });
    trie([](void* a, void* b, void* x) {
        auto* k = static_cast<Contexte*>(x);
        return CompareTexteExact(static_cast<Mot*>(a), static_cast<Mot*>(b), k->texte, k->n);
    });
    liste->TrieABulles(
        [](void* a, void* b) { return CompareOctetDEtDistance(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    // 10. The corrections, closest first: the sorts above leave every
    // correction of a letter (distance 4 and more) in alphabetical order.
    std::unordered_map<const Mot*, CleCorrection> cles;
    int32_t corrections = 0;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
        if (const Mot* m = Lecture(c)) corrections += (cles[m] = DonneCleCorrection(m, texte, n)).correction;
    if (corrections < 2) return;
    liste->TrieABulles(
        [](void* a, void* b, void* x) {
            const auto& k = *static_cast<std::unordered_map<const Mot*, CleCorrection>*>(x);
            return CompareCorrections(k.at(static_cast<Mot*>(a)), k.at(static_cast<Mot*>(b)));
        },
        &cles);
}

// --- One reading by a criterion ---

Mot* Analex::DonneMot(const char* forme, int longueur, int32_t noLexie, int critere)
{
    ArgumentDonneMot argument;
    argument.noLexie = noLexie;
    // Criterion 5 takes a category for its argument.
    if (critere == 5) argument.categorie = static_cast<uint16_t>(noLexie);
    return DonneMot(forme, longueur, critere, &argument, 6, nullptr);
}

Mot* Analex::DonneMot(const char* forme, int longueur, int critere, const ArgumentDonneMot* argument, int client,
                      Tas* tas)
{
    if (forme == nullptr || monDico == nullptr || !monDico->EstOuvert()) return nullptr;
    if (longueur < 0) longueur = Longueur(forme);
    if (longueur == 0) return nullptr;
    ArgumentDonneMot vide;
    const ArgumentDonneMot& arg = argument != nullptr ? *argument : vide;
    bool lexique = true;
    bool usager = true;
    bool speciales = false;
    switch (critere) {
        case 1:
        case 2:
        case 3:
        case 4:
            lexique = arg.noLexie >= 0;
            usager = arg.noLexie < 0;
            speciales = critere != 1;
            break;
        case 5:
        case 6: usager = false; break;
        default: break;
    }
    Liste* liste =
        AnalyseForme(forme, longueur, false, false, lexique, usager, speciales, false, client, tas, nullptr, 0);
    if (liste == nullptr) return nullptr;
    Mot* choisi = nullptr;
    Mot* dernier = nullptr;
    char tampon[kTailleForme];
    auto formeLexie = [&](Mot* m) {
        const char* f = m->DonneFormeLexie();
        return f != nullptr && Longueur(f) == longueur &&
               std::memcmp(f, forme, static_cast<std::size_t>(longueur)) == 0;
    };
    for (Cellule* c = liste->Debut; c != nullptr && choisi == nullptr; c = c->suivant) {
        Mot* m = Lecture(c);
        if (m == nullptr || !m->EstRetenu()) continue;
        switch (critere) {
            case 1:
                if (m->DonneNoLexie() == arg.noLexie) choisi = m;
                break;
            case 2:
            case 3:
                if (m->DonneNoLexie() == arg.noLexie) {
                    if (m->DonneCategorie() == arg.categorie) choisi = m;
                    dernier = m;
                }
                break;
            case 4:
                if (m->DonneAttributLexieC() == arg.noLexie && m->DonneCategorie() == arg.categorie) {
                    if (formeLexie(m)) choisi = m;
                    dernier = m;
                }
                break;
            case 5:
                if (m->DonneCategorie() == arg.categorie) {
                    if (formeLexie(m)) choisi = m;
                    dernier = m;
                }
                break;
            case 6: {
                if (arg.mot == nullptr) break;
                const uint16_t ref = arg.mot->DonneCategorie() == 205 ? 151 : arg.mot->DonneCategorie();
                const uint16_t cat = m->DonneCategorie() == 205 ? 151 : m->DonneCategorie();
                if (m->DonneCategorie() == arg.mot->DonneCategorie()) {
                    choisi = m;
                } else if (dernier == nullptr && (cat == ref || SontCategoriesCompatibles(ref, cat))) {
                    dernier = m;
                }
                break;
            }
            case 7:
                if (!m->ATrait(59) && EgalPlies(m->DonneForme(), -1, forme, longueur)) {
                    if (m->ADrapeauLexie() && (!arg.aNoLexie || m->DonneNoLexie() != arg.noLexie)) choisi = m;
                    dernier = m;
                }
                break;
            default: break;
        }
    }
    (void)tampon;
    if (choisi == nullptr) choisi = dernier;
    if (critere == 3 && choisi != nullptr) {
        // The reading that trait 49 names, when the reading has one.
        if (Mot* nomme = choisi->DonneMotDeTrait49(); nomme != nullptr) choisi = nomme;
    }
    return critere == 0 ? nullptr : choisi;
}

Mot* Analex::DonneMotDefinition(int entree, uint16_t categorie, Tas* tas, bool trait49)
{
    int longueur = 0;
    const char* texte = DonneDefinition(entree, &longueur);
    if (texte == nullptr || longueur <= 0) return nullptr;
    ArgumentDonneMot argument;
    argument.noLexie = entree;
    argument.categorie = categorie;
    return DonneMot(texte, longueur, trait49 ? 3 : 2, &argument, 10, tas);
}

void Analex::RetablisPoidsLectures() const
{
    for (int32_t i = monPremierJeton < 0 ? 0 : monPremierJeton; i < maFinJetons && i < monNbJetons; ++i)
        if (Liste* liste = DonneMotsParDebut(i); liste != nullptr)
            for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
                if (c->donnee != nullptr) Lecture(c)->RetablisPoids();
}

// --- Word sequences of a short text ---

Liste* Analex::AnalyseMots(const char* texte, int longueur, bool viderTas, bool orthographe, int client, Tas* tas)
{
    if (texte == nullptr || monDico == nullptr || !monDico->EstOuvert()) return nullptr;
    if (longueur < 0) longueur = Longueur(texte);
    if (tas == nullptr) tas = client == 6 ? monTasRequetes : client == 10 ? monTasPhrase : monTasFormes;
    if (tas == nullptr) return nullptr;
    if (viderTas && tas != monTasFormes) tas->Vide();
    auto* resultat = new (tas) Liste(tas);
    const bool anciens[2] = {mesDrapeauxForme[0], mesDrapeauxForme[1]};
    mesDrapeauxForme[0] = mesDrapeauxForme[1] = true;
    // The words: maximal runs of word characters or periods.
    struct Plage {
        int debut, fin;
    };
    std::vector<Plage> mots;
    for (int i = 0; i < longueur;) {
        auto estMot = [&](int k) { return ClasseCar(texte[k]) < 7 || texte[k] == '.'; };
        if (!estMot(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < longueur && estMot(j)) ++j;
        mots.push_back({i, j});
        i = j;
    }
    struct Sequence {
        std::string texte;
        int i, j;
    };
    std::vector<Sequence> sequences;
    for (std::size_t i = 0; i < mots.size(); ++i)
        for (std::size_t j = i; j < mots.size(); ++j) {
            std::string s(texte + mots[i].debut, static_cast<std::size_t>(mots[j].fin - mots[i].debut));
            bool deja = false;
            for (const Sequence& q : sequences) deja = deja || q.texte == s;
            if (!deja) sequences.push_back({s, static_cast<int>(i), static_cast<int>(j)});
        }
    std::stable_sort(sequences.begin(), sequences.end(),
                     [](const Sequence& a, const Sequence& b) { return a.texte < b.texte; });
    try {
        for (const Sequence& q : sequences) {
            Liste* lectures = AnalyseForme(q.texte.data(), static_cast<int>(q.texte.size()), false, orthographe, true,
                                           true, true, true, client, tas, nullptr, 0);
            bool trouve = false;
            const bool accent = ContientAccent(q.texte.c_str());
            const bool separateur = ContientSeparateurMot(q.texte.c_str());
            PourChaqueRetenu(lectures, [&](Mot* m) {
                if (m->DonneOctetLexieD() != 0 || m->DonneComplementForme() != nullptr) return;
                if (m->DonneEcart() != 0 && (!m->AIndicateur17() || accent) &&
                    (trouve || separateur != ContientSeparateurMot(m->DonneForme() != nullptr ? m->DonneForme() : "")))
                    return;
                m->MetsDebut(q.i);
                m->MetsFin(q.j + 1);
                bool chevauche = false;
                PourChaqueRetenu(resultat, [&](Mot* r) { chevauche = chevauche || MemeLexieChevauchante(r, m); });
                if (!chevauche) resultat->AjouteFin(m);
                if (EgalSansCasse(m->DonneForme(), -1, q.texte.c_str(), static_cast<int32_t>(q.texte.size())))
                    trouve = true;
            });
            if (!trouve) {
                Mot* inconnu = DonneMotEternel(14, tas);
                if (inconnu != nullptr) {
                    const auto n = static_cast<int32_t>(q.texte.size());
                    inconnu->MetsFormes(q.texte.c_str(), q.texte.c_str(), n);
                    inconnu->MetsFormesInitiales(q.texte.c_str(), q.texte.c_str(), n);
                    inconnu->MetsFormeLexie(q.texte.c_str(), n);
                    inconnu->MetsGenreCourant(3);
                    inconnu->MetsDrapeauMorpho0(true);
                    inconnu->MetsDebut(q.i);
                    inconnu->MetsFin(q.j + 1);
                    resultat->AjouteFin(inconnu);
                }
            }
        }
    } catch (...) {
        MessageErreurGlobale(kMessageErreurAnalyse, kCodeErreurAnalyse);
    }
    mesDrapeauxForme[0] = anciens[0];
    mesDrapeauxForme[1] = anciens[1];
    return resultat;
}

// --- Spellings and homographs ---

std::vector<std::string> Analex::DonneGraphies(const char* forme, int longueur, int client, Tas* tas, bool exact)
{
    std::vector<std::string> graphies;
    if (forme == nullptr) return graphies;
    if (longueur < 0) longueur = Longueur(forme);
    if (longueur == 0 || longueur >= kTailleForme) return graphies;
    graphies.emplace_back(forme, static_cast<std::size_t>(longueur));
    Liste* liste = AnalyseForme(forme, longueur, false, false, true, true, true, false, client, tas, nullptr, 0);
    char minuscules[kTailleForme];
    const uint8_t casse = ::DonneCasse(forme, minuscules, longueur);
    PourChaqueRetenu(liste, [&](Mot* m) {
        if (m->DonneEcart() != 0) return;
        const char* f = m->DonneForme();
        if (Longueur(f) != longueur) return;
        const bool egal = exact ? std::memcmp(f, forme, static_cast<std::size_t>(longueur)) == 0
                                : EgalSansCasse(f, longueur, forme, longueur);
        if (!egal) return;
        char flechies[4096];
        m->DonneFormesFlechies(flechies, sizeof flechies);
        // The inflected forms, one after another, separated by blanks or
        // commas.
        const char* p = flechies;
        while (*p != 0) {
            while (*p == ' ' || *p == ',' || *p == '/') ++p;
            const char* q = p;
            while (*q != 0 && *q != ' ' && *q != ',' && *q != '/') ++q;
            if (q > p) {
                std::string g(p, static_cast<std::size_t>(q - p));
                ConvertisCasse(g.data(), g.data(), static_cast<int32_t>(g.size()), casse);
                if (std::find(graphies.begin(), graphies.end(), g) == graphies.end()) graphies.push_back(g);
            }
            p = q;
        }
    });
    return graphies;
}

void Analex::DonneHomographes(Mot* lecture, Tas* tas, Liste* sortie)
{
    if (lecture == nullptr || sortie == nullptr) return;
    const char* forme = lecture->DonneForme();
    const int32_t n = Longueur(forme);
    if (n == 0 || n >= kTailleForme) return;
    // Each lexeme and category once.
    std::vector<std::pair<int32_t, uint16_t>> vues;
    const auto cherche = [&](const char* texte) {
        Liste* liste = AnalyseFormeRecherche(texte, n, false, false, true, true, true, false, 6, tas, nullptr, 0, 0, 0);
        PourChaqueRetenu(liste, [&](Mot* m) {
            std::string etiquette;
            uint32_t drapeaux = 0;
            DonneMarquesReforme(m, etiquette, drapeaux, ChoixReforme());
            const char* f = m->DonneForme();
            if (m->DonneEcart() != 0 || m->ATrait(59) || (drapeaux & 0x10) != 0 ||
                m->DonneNoLexie() == lecture->DonneNoLexie() || Longueur(f) != n)
                return;
            // Only the case of the first letter may differ.
            if (std::memcmp(f + 1, forme + 1, static_cast<std::size_t>(n - 1)) != 0) return;
            if (DonneMinusculeEtCasse(f[0]) != DonneMinusculeEtCasse(forme[0])) return;
            const std::pair<int32_t, uint16_t> cle{m->DonneNoLexie(), m->DonneCategorie()};
            if (std::find(vues.begin(), vues.end(), cle) != vues.end()) return;
            vues.push_back(cle);
            sortie->AjouteFin(m);
        });
    };
    cherche(forme);
    // A form in lower case reaches the entries written with a capital
    // («Paris» for «paris») through its capitalised form.
    char capitale[kTailleForme];
    std::memcpy(capitale, forme, static_cast<std::size_t>(n));
    capitale[n] = 0;
    MajusculiseEnPlace(capitale, 1);
    if (capitale[0] != forme[0]) cherche(capitale);
}

void Analex::ChercheHomographes(Mot* lecture, Tas* tas, Liste* sortie)
{
    DonneHomographes(lecture, tas != nullptr ? tas : DonneTasMots(), sortie);
}

// --- Fixed readings from their source list ---

Mot* Analex::CreeMotEternelDepuisTable(int n, Tas* tas)
{
    const SourceMotEternel* source = DonneSourceMotEternel(n);
    if (source == nullptr || monDico == nullptr || !monDico->EstOuvert()) return nullptr;
    char texte[kTailleForme];
    int32_t l = Longueur(source->texte);
    if (l <= 0 || l >= kTailleForme) return nullptr;
    // Corrections of another category are of no use to this entry.
    monCodeCategorieEternel = source->categorie;
    std::memcpy(texte, source->texte, static_cast<std::size_t>(l));
    // A bracketed homograph mark is not part of the form.
    if (texte[l - 1] == ']' && l > 3) l -= 3;
    texte[l] = 0;
    texte[0] = DonneMinusculeEtCasse(texte[0]);
    const int32_t* connues = DonneTableLexiesConnues();
    const int32_t lexie = connues != nullptr && n >= 0 && n < kNbLexiesConnues ? connues[n] : kLexieConnueNonAttribuee;
    // Past the known lexemes, a fixed reading is the first reading of its
    // form in its category, whatever its lexeme.
    const bool lexieConnue = n <= TableMotsEternels::kDerniereLexieEternelle;
    Liste* liste = AnalyseForme(texte, l, false, false, true, false, false, false, 6, tas, nullptr, 0);
    Mot* trouve = nullptr;
    PourChaqueRetenu(liste, [&](Mot* m) {
        if (trouve == nullptr && m->DonneCategorie() == source->categorie &&
            (!lexieConnue || m->DonneNoLexie() == lexie))
            trouve = m;
    });
    if (liste != nullptr) liste->Vide();
    return trouve;
}

void Analex::InstalleConstructeurMotsEternelsDepuisTable()
{
    MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex& analex) {
        ChargeTableLexiesConnuesInstallee();
        std::string manquants;
        for (int n = 1; n <= TableMotsEternels::kNbMotsEternels; ++n) {
            if (DonneSourceMotEternel(n) == nullptr) continue;
            Mot* mot = analex.CreeMotEternelDepuisTable(n, table.DonneTas());
            if (mot != nullptr)
                table.Mets(n, mot);
            else if (n <= TableMotsEternels::kDerniereLexieEternelle)
                manquants.append(" ").append(std::to_string(n));
        }
        // The entries the lexicon does not give stay empty: their callers
        // add no reading. Past the known lexemes, the readings of the
        // homophone table that the lexicon lacks leave their rows inert,
        // unreported here.
        if (!manquants.empty()) std::fprintf(stderr, "Mots eternels sans lecture du lexique :%s\n", manquants.c_str());
    });
}

void Analex::ReporteNoLexie(Mot* r)
{
    if (r == nullptr || r->DonneNoLexieMemorise() < 1 || !r->LexieEstDansListeC()) return;
    // The categories whose readings may stand for a lexeme of fixed number.
    const uint16_t c = r->DonneCategorie();
    const bool categorie = c == 84 || c == 4 || c == 7 || c == 8 || c == 10 || (c >= 12 && c <= 17) ||
                           (c >= 35 && c <= 37) || c == 43 || c == 45 || c == 51 || c == 52 || c == 65 || c == 66 ||
                           c == 68 || (c >= 151 && c <= 153) || c == 174 || c == 175 || c == 205 || c == 208;
    if (!categorie) return;
    const char* forme = r->DonneForme();
    const int32_t numero = DonneNoLexieFormeNumerotee(forme, Longueur(forme));
    if (numero != 0) r->MetsNoLexieMemorise(numero);
}

Lexie* Analex::DonneLexieEternelle(int n, Tas* tas)
{
    Mot* mot = DonneMotEternel(n, tas);
    return mot != nullptr ? mot->DonneLexieLecture() : nullptr;
}

// --- The text of a reading and of a token ---

const char* DonneTexteMot(const Mot* mot, int32_t* longueur)
{
    if (longueur != nullptr) *longueur = 0;
    if (mot == nullptr) return nullptr;
    // The cached cast of AnalexDe: a reading's analyser is of one class.
    const auto* analex = TranstypageParClasse<const Analex>(mot->DonneAnalex());
    const CellulePhrase* cellule = analex != nullptr ? analex->DonneCellule() : nullptr;
    const uint8_t etat = analex != nullptr ? analex->DonneEtat() : 0;
    const int32_t debut = mot->DonneDebut();
    const int32_t fin = mot->DonneFin();
    if (etat != 1 && etat != 2 && cellule != nullptr && cellule->mesJetons != nullptr && cellule->monTexte != nullptr &&
        debut >= 0 && fin > debut && fin <= cellule->monNbJetons) {
        // From the first byte of its first token to the last byte of its
        // last token, in the cell's copy of the sentence.
        const JetonPhrase& premier = cellule->mesJetons[debut];
        const JetonPhrase& dernier = cellule->mesJetons[fin - 1];
        const int32_t a = premier.debut;
        const int32_t b = dernier.debut + dernier.longueur;
        if (a >= 0 && b >= a) {
            if (longueur != nullptr) *longueur = b - a;
            return cellule->monTexte + a;
        }
    }
    const char* forme = mot->DonneForme();
    if (forme != nullptr && longueur != nullptr) *longueur = Longueur(forme);
    return forme;
}

int32_t DonneLongueurJeton(const Analex* analex, int32_t jeton)
{
    if (analex == nullptr) return 0;
    const uint8_t etat = analex->monInfo.monEtat;
    if (etat == 1 || etat == 2) return analex->maLongueurForme;
    const CellulePhrase* cellule = analex->maCellule;
    if (cellule == nullptr || cellule->mesJetons == nullptr || jeton < 0 || jeton >= cellule->monNbJetons) return 0;
    return std::max<int32_t>(cellule->mesJetons[jeton].longueur, 0);
}
