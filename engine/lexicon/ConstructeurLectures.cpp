#include "engine/lexicon/ConstructeurLectures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/bytes/CAutomateDet.h"
#include "base/bytes/CasseMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/CoutTerminaison.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/FlexionNominale.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/LexieMorpho.h"
#include "engine/lexicon/LexieU.h"
#include "engine/lexicon/LexieUVerbe.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/Terminaisons.h"
#include "engine/lexicon/TrieTerminaisons.h"

namespace {

constexpr int kCategorieVerbale = 151;
constexpr int kModeles[5] = {0, 374, 490, 634, 725};
// Categories whose invariable forms may take a plural "s".
constexpr int kCategoriesPluriel[] = {4, 7, 10, 12, 13, 14, 15, 16, 17, 31, 35, 152, 154, 163, 174, 175};
// The presentatives that keep an indicative or imperative reading in a
// restricted pattern search.
const char* const kPresentatifs[] = {"voici", "voil\x88", "revoici", "revoil\x88", "v'l\x88", "rsvp", "r.s.v.p."};
// The personal dictionary's identifier (one personal dictionary).
constexpr int32_t kIdentifiantUsager = 0;
constexpr int kTraitElision = 1228;
constexpr int kTraitSansPluriel = 1292;

bool EstInflechie(int categorie)
{
    return categorie >= 42 && categorie <= 150;
}

// nb bits of a level's trie at *p; false (nothing read) outside the data.
bool Lis(const NiveauDeTRIE& niveau, int* p, int nb, uint32_t* v)
{
    if (*p < 0 || int64_t{*p} + nb > int64_t{niveau.DonneTailleBits()}) return false;
    *v = LisBits(niveau.DonneDonnees(), p, nb);
    return true;
}

// Copies n bytes of the candidate text (source may be the destination) and
// closes them with a NUL; a case code other than 0 is applied to the copy.
void CopieFormeCasse(char* destination, const char* source, int n, uint8_t modeCasse)
{
    if (n > 0 && destination != source) std::memmove(destination, source, static_cast<std::size_t>(n));
    if (n > 0 && modeCasse != 0) ConvertisCasse(destination, destination, n, modeCasse);
    destination[n < 0 ? 0 : n] = 0;
}

bool EstApostrophe(unsigned char c)
{
    return c == 39 || c == 96 || c == 0xAB || c == 0xD4 || c == 0xD5;
}

int NbTerminaisonsNominales()
{
    static const int n = [] {
        int i = 0;
        while (std::strcmp(kNomsTerminaisonsNominales[i], "FIN") != 0) ++i;
        return i;
    }();
    return n;
}

}  // namespace

// The builders' small steps, used in this file only, are inline: the code is
// position independent, and a call of the class's own is never inlined.
inline ServicesAnalex* ConstructeurLectures::Analex() const
{
    return monDico.DonneAnalex();
}

ServicesAnalexLexie* ConstructeurLectures::AnalexLexie(ServicesAnalex* analex)
{
    if (analex != monAnalexVu) {
        monAnalexVu = analex;
        monAnalexLexie = dynamic_cast<ServicesAnalexLexie*>(analex);
    }
    return monAnalexLexie;
}

inline EtatRechercheMots* ConstructeurLectures::Etat() const
{
    ServicesAnalex* a = Analex();
    return a != nullptr ? &a->DonneEtatRecherche() : nullptr;
}

inline bool ConstructeurLectures::EstLettreOuChiffre(char c) const
{
    return InfoCar(c).classe <= kClasseChiffre;
}

inline bool ConstructeurLectures::EstCoupe(const Correspondance& c, const char* fin) const
{
    if (c.finRequise != nullptr && fin < c.finRequise) return false;
    if (fin >= c.finTexte) return true;
    if (!EstLettreOuChiffre(*fin)) return true;
    if (fin > c.debut) {
        const char avant = fin[-1];
        return avant == '\'' || !EstLettreOuChiffre(avant);
    }
    return false;
}

void ConstructeurLectures::CompteCorrespondance()
{
    EtatRechercheMots* e = Etat();
    if (e == nullptr) return;
    ++e->nbCorrespondances;
}

Mot* ConstructeurLectures::Enregistre(Candidat& k, const Correspondance& c, const char* fin, uint8_t classeFlexion,
                                      bool morpho, Mot** existanteSortie, Lexie** lexieSortie, int traitRefus)
{
    ServicesAnalex* analex = Analex();
    EtatRechercheMots* etat = Etat();
    if (analex == nullptr || etat == nullptr) return nullptr;
    // 1. The cut.
    if (!EstCoupe(c, fin)) return nullptr;
    // 2. The request and the filter.
    const int longueur = static_cast<int>(fin - c.debut);
    DemandeLecture d;
    d.noLexie = k.noLexie;
    d.categorie = k.categorie;
    d.valeurCategorie = static_cast<uint16_t>(k.valeurCategorie);
    d.nbCorrections = k.compte;
    d.longueur = longueur;
    d.sortie = c.sortie;
    d.classeFlexion = classeFlexion;
    d.modeCasse = c.guide ? static_cast<uint8_t>(k.marques[0] ? 1 : k.marques[1]) : 0;
    d.terminaisonFautive = k.fautive;
    Mot* existante = nullptr;
    if (!analex->FiltreLecture(d, &existante)) return nullptr;
    // 3. A pattern search keeps at most 500 readings; the others are counted.
    if (etat->modeMotif && etat->nbLecturesMotif >= kMaxLecturesMotif) {
        CompteCorrespondance();
        return nullptr;
    }
    // 4. The token.
    const int noJeton = analex->DonneNoJeton(c.debut, fin);
    if (noJeton < 0) return nullptr;
    // 5. The lexeme record in the analyser's pool.
    auto* analexLexie = AnalexLexie(analex);
    Tas* tas = analexLexie != nullptr ? analexLexie->DonneTasMots() : nullptr;
    if (tas == nullptr) return nullptr;
    // A reading of too many corrections is refused by the final step (its
    // count is the request's): a lexicon reading is made to the end (its
    // lexeme reads from the pool just asked, the reading's text fits, no
    // trait is asked for), so only what its making changes outside it is
    // done.
    if (k.usager == nullptr && traitRefus == 0 && analex->RefuseEcartLecture(k.compte)) {
        if (!k.marquesLues) k.marques[0] = k.marques[1] = 0;
        etat->espaceSaute = c.espaceSaute;
        return nullptr;
    }
    // The candidate text: the output up to the match's end.
    const int n =
        std::clamp(c.longueurForme >= 0 ? c.longueurForme : static_cast<int>(fin - c.finTrie) + c.longueurChemin, 0,
                   std::min(c.longueurSortie, static_cast<int>(sizeof monTampon) - 1));
    CopieFormeCasse(monTampon, c.sortie, n, etat->modeCasse);
    Lexie* lexie = nullptr;
    SorteLecture sorte = SorteLecture::kSimple;
    if (k.usager != nullptr) {
        // A personal verb's record comes made (a listing's infinitive).
        lexie = k.lexieVerbe != nullptr ? k.lexieVerbe : new (tas) LexieU(k.usager->DonneDicoUsager());
        if (morpho) sorte = SorteLecture::kAvecMorpho;
    } else if (morpho) {
        auto* m = new (tas) LexieMorpho();
        lexie = m;
        sorte = SorteLecture::kAvecMorpho;
    } else {
        lexie = new (tas) Lexie();
    }
    const TablesZaduzodu* tables = monDico.DonneDonnees() != nullptr ? &monDico.DonneDonnees()->DonneTables() : nullptr;
    const uint16_t codeEntree = k.usager != nullptr ? 0
                                : tables != nullptr ? tables->DonneCodeLettre(k.categorie)
                                                    : '-';
    // The record's form: a lexeme's own entry is the stem (the trie path),
    // a referring form has none (the record rebuilds its entry's spelling).
    const int longueurForme = k.renvoi ? 0 : std::min(c.longueurChemin, n);
    if (!lexie->InitialiseAvecMorpho(analexLexie, k.adresse, k.positionDonnees, monTampon, longueurForme, k.categorie,
                                     codeEntree, static_cast<int32_t>(morpho ? k.mot : 0),
                                     k.valeur8 < 0 ? 0 : k.valeur8)) {
        return nullptr;
    }
    if (k.usager != nullptr) lexie->MetsNoLexie(k.noLexie);
    if (k.aMot2) lexie->MetsCodeMorphoSecond(static_cast<int32_t>(k.mot2));
    if (k.valeur3 >= 0) lexie->MetsIndicateurE(static_cast<uint8_t>(k.valeur3));
    if (k.graphie != nullptr) lexie->MetsGraphie(k.graphie, static_cast<int>(std::strlen(k.graphie)));
    if (traitRefus != 0 && lexie->ATrait(traitRefus)) return nullptr;
    // A lexeme that keeps its case («gr», «Mo», «mmHg») requires the case
    // of its form as the lexicon writes it.
    if (k.usager == nullptr && lexie->ATrait(1420) && n > 0) lexie->MetsCasse(DonneCasse(c.sortie, nullptr, n));
    // 6. The reading.
    Mot* lecture = analex->FabriqueLecture(d, lexie, sorte, noJeton, monTampon, n);
    if (lecture == nullptr) return nullptr;
    // 7. The marks.
    lexie->MetsMarque(0, k.marques[0]);
    lexie->MetsMarque(1, k.marques[1]);
    const uint8_t casse = k.marques[0] ? 1 : k.marques[1];
    analex->MetsMarquesLecture(lecture, k.marques[0], k.marques[1], casse);
    if (!k.marquesLues) k.marques[0] = k.marques[1] = 0;
    // 8. The final step.
    etat->espaceSaute = c.espaceSaute;
    if (!analex->VerifieAbreviation(lecture, fin, c.finTexte)) return nullptr;
    if (existante != nullptr) analex->MarqueJumelle(existante);
    ++etat->nbMotsPourPosition;
    etat->plusPetitNbErreurs = std::min(etat->plusPetitNbErreurs, k.compte);
    if (etat->modeMotif) {
        ++etat->nbLecturesMotif;
        CompteCorrespondance();
    }
    if (existanteSortie != nullptr) *existanteSortie = existante;
    if (lexieSortie != nullptr) *lexieSortie = lexie;
    return lecture;
}

// ---- invariable words

void ConstructeurLectures::Invariable(Candidat& k, const Correspondance& c)
{
    ServicesAnalex* analex = Analex();
    EtatRechercheMots* etat = Etat();
    if (analex == nullptr || etat == nullptr) return;
    // Both readings make the candidate's corrections.
    if (analex->RefuseCorrectionsDes(k.categorie, k.compte, k.noLexie)) return;
    const char* fin = c.finTrie;
    Lexie* lexie = nullptr;
    Mot* lecture = Enregistre(k, c, fin, 0, false, nullptr, &lexie);
    // An elided word written after an apostrophe takes its token from the
    // character after it.
    if (lecture != nullptr && lexie != nullptr && etat->elision && c.debut < fin &&
        EstApostrophe(static_cast<unsigned char>(*c.debut)) && lexie->ATrait(kTraitElision)) {
        const int noJeton = analex->DonneNoJeton(c.debut + 1, fin);
        if (noJeton >= 0) analex->MetsNoJetonLecture(lecture, noJeton);
    }
    // The plural "s" of symbols and abbreviations.
    if (std::find(std::begin(kCategoriesPluriel), std::end(kCategoriesPluriel), k.categorie) ==
        std::end(kCategoriesPluriel)) {
        return;
    }
    if (fin >= c.finTexte || *fin != 's' || (fin > c.debut && fin[-1] == 's')) return;
    if (fin + 1 < c.finTexte && EstLettreOuChiffre(fin[1])) return;
    // The second candidate includes the "s"; it is dropped when its lexeme
    // takes no plural (trait 1292).
    Candidat k2 = k;
    Mot* pluriel = Enregistre(k2, c, fin + 1, 0, false, nullptr, nullptr, kTraitSansPluriel);
    if (pluriel != nullptr) analex->MarqueExplicationLecture(pluriel);
}

// ---- inflected words

void ConstructeurLectures::Flechie(Candidat& k, const Correspondance& c, int /*terminaison*/)
{
    ServicesAnalex* analex = Analex();
    EtatRechercheMots* etat = Etat();
    if (analex == nullptr || etat == nullptr) return;
    if (k.mot & 0x1000) return;
    if ((k.mot & 0x8000) && etat->etat != 1) return;
    // Every reading made below has the candidate's corrections or more; a
    // form checked at the word's end is asked for whatever the filter says.
    const bool verifieFin = (k.mot & 0x2000) && etat->etat != 1 && etat->etat != 2;
    if (!verifieFin && analex->RefuseCorrectionsDes(k.categorie, k.compte, k.noLexie)) return;
    // The ending after the stem, in the output.
    const char* debut = c.sortie;
    const char* apresChemin = c.sortie + c.longueurChemin;
    const char* finSortie = c.sortie + c.longueurSortie;
    uint8_t genre = 0, nombre = 0, autre = 0;
    bool accepte = false;
    const char* curseur = apresChemin;
    uint32_t mot = k.mot;
    // An ending the analysis reads but marks as faulty («lecteure» after
    // «lecteur», «actuele», «octalle», a plural «s» on an invariable word) is
    // not a form of the lexeme's model: the lexicon stores a lexeme by stem
    // and model only when every form of it reads back unmarked.
    for (int i = 0; i < (k.aMot2 ? 2 : 1) && !(accepte && autre == 0); ++i) {
        mot = i == 0 ? k.mot : k.mot2;
        curseur = apresChemin;
        AnalyseTerminaisonNominale(debut, &curseur, finSortie, 0, static_cast<int>((mot >> 4) & 0x1F),
                                   static_cast<int>(mot & 0xF), genre, nombre, accepte, autre);
    }
    if (!accepte || autre != 0) {
        if (c.guide && !etat->modeMotif) CorrigeTerminaisonNominale(k, c);
        return;
    }
    if (k.valeur3 >= 0) {
        const int codeGenre = static_cast<int>((mot >> 4) & 0x1F);
        const int codeNombre = static_cast<int>(mot & 0xF);
        if (etat->modeMotif && etat->restrictionMotif &&
            ((genre == 2 && codeGenre != 22) || (nombre == 2 && codeNombre != 5))) {
            return;
        }
    }
    const char* fin = c.finTrie + (curseur - apresChemin);
    if (!EstCoupe(c, fin)) return;
    const uint8_t classe = static_cast<uint8_t>(((genre & 3) << 2) | (nombre & 3));
    if (verifieFin) {
        DemandeVerificationFin(k, c, fin, classe);
        return;
    }
    k.fautive = autre;
    Enregistre(k, c, fin, classe, true);
}

namespace {

constexpr const char* kMarquesPluriel[3] = {"", "s", "x"};

// The slot of a typed ending, after the byte `avant`, in a table of
// `nbCases` slots (a power of two): FNV-1a over the byte, the ending and its
// length.
std::size_t CaseDeTape(const char* tape, std::size_t n, char avant, std::size_t nbCases)
{
    uint64_t h = 0xcbf29ce484222325ull ^ static_cast<unsigned char>(avant);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(tape[i])) * 0x100000001b3ull;
    h = (h ^ static_cast<uint64_t>(n)) * 0x100000001b3ull;
    return static_cast<std::size_t>(h >> 32) & (nbCases - 1);
}

// The verb endings (the lexicon's table, read when a verb's ending is
// corrected, hence loaded), and the noun endings by index and plural mark.
const ListeTerminaisons& TerminaisonsVerbales()
{
    static const ListeTerminaisons liste = [] {
        std::vector<std::string> noms;
        for (int i = 0; i < kNbTerminaisonsVerbales; ++i) {
            const char* nom = gTerminaisonsVerbales != nullptr ? gTerminaisonsVerbales[i] : "";
            noms.emplace_back(nom, strnlen(nom, kTailleTerminaisonVerbale));
        }
        return ListeTerminaisons(noms);
    }();
    return liste;
}

const ListeTerminaisons& TerminaisonsNominales()
{
    static const ListeTerminaisons liste = [] {
        std::vector<std::string> noms;
        for (int g = 0; g <= kNbTerminaisonsNominales; ++g)
            for (const char* marque : kMarquesPluriel) noms.push_back(std::string(kTerminaisonsNominales[g]) + marque);
        return ListeTerminaisons(noms);
    }();
    return liste;
}

}  // namespace

ConstructeurLectures::Proches ConstructeurLectures::ChoisisProches(const int8_t* couts, int n)
{
    // Sixteen costs at a time: a mask of those kept (a few endings of a
    // hundred are proposed).
    Proches p;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i audela = _mm_set1_epi8(static_cast<char>(kCoutTerminaisonMax + 1));
    for (; i + 16 <= n; i += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(couts + i));
        const __m128i gardes = _mm_and_si128(_mm_cmpgt_epi8(c, zero), _mm_cmplt_epi8(c, audela));
        p.bits[i >> 6] |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(gardes))) << (i & 63);
    }
#endif
    for (; i < n; ++i) {
        const int cout = couts[i];
        if (cout > 0 && cout <= kCoutTerminaisonMax) p.bits[i >> 6] |= uint64_t{1} << (i & 63);
    }
    return p;
}

const ConstructeurLectures::CaseCouts& ConstructeurLectures::DonneCouts(CoutsTerminaisons& cache, const char* tape,
                                                                        int n, char avant, bool verbes)
{
    static_assert(kNbTerminaisonsVerbales <= kMaxCouts && (kNbTerminaisonsNominales + 1) * 3 <= kMaxCouts);
    static_assert(kMaxCouts <= 256, "an ending's index is kept in a byte");
    // A typed ending longer than the endings compared is above the largest
    // cost for all of them.
    static const CaseCouts hors = [] {
        CaseCouts c;
        c.couts.fill(static_cast<int8_t>(kCoutTerminaisonMax + 1));
        return c;
    }();
    if (n < 0 || n > kMaxTerminaison) return hors;
    if (cache.cases.empty()) {
        cache.cases.resize(kCasesCouts);
        cache.ordres.assign(kCasesCouts / kVoiesCouts, kOrdreUsageQuatreInitial);
    }
    // Four slots a hash, looked at from the one asked last.
    const auto groupe = [&](char a) {
        return CaseDeTape(tape, static_cast<std::size_t>(n), a, kCasesCouts) / kVoiesCouts;
    };
    // The slot of the byte a, made the one used last; null when it is not
    // kept.
    const auto cherche = [&](char a) -> CaseCouts* {
        const std::size_t g = groupe(a);
        uint8_t& ordre = cache.ordres[g];
        for (std::size_t rang = 0; rang < kVoiesCouts; ++rang) {
            CaseCouts& c = cache.cases[g * kVoiesCouts + VoieUsageQuatre(ordre, rang)];
            if (c.pleine && c.avant == a && c.longueur == n &&
                std::memcmp(c.tape, tape, static_cast<std::size_t>(n)) == 0) {
                ordre = OrdreUsageQuatre(ordre, rang);
                return &c;
            }
        }
        return nullptr;
    };
    // A new slot for the byte a, in the place of the one asked longest ago.
    const ListeTerminaisons& liste = verbes ? TerminaisonsVerbales() : TerminaisonsNominales();
    const auto place = [&](char a, const Couts& couts) -> CaseCouts& {
        const std::size_t g = groupe(a);
        uint8_t& ordre = cache.ordres[g];
        CaseCouts& p = cache.cases[g * kVoiesCouts + VoieUsageQuatre(ordre, kVoiesCouts - 1)];
        ordre = OrdreUsageQuatre(ordre, kVoiesCouts - 1);
        p.pleine = true;
        p.avant = a;
        p.longueur = static_cast<uint8_t>(n);
        std::memcpy(p.tape, tape, static_cast<std::size_t>(n));
        p.couts = couts;
        p.proches = ChoisisProches(couts.data(), std::min(liste.Taille(), static_cast<int>(kMaxCouts)));
        return p;
    };
    if (CaseCouts* trouvee = cherche(avant)) return *trouvee;
    Couts couts{};
    const char neutre = liste.Neutre(tape, n);
    if (neutre != 0 && avant != neutre && !ListeTerminaisons::AvantDuTape(tape, n, avant)) {
        // The stems of a word end with many bytes before the same typed
        // ending: its costs are found once, for a byte that changes none,
        // and only the endings that start with this byte are asked again.
        if (const CaseCouts* base = cherche(neutre)) {
            couts = base->couts;
        } else {
            liste.Couts(tape, n, neutre, couts.data());
            place(neutre, couts);
        }
        liste.CorrigeAvant(tape, n, avant, couts.data());
    } else {
        liste.Couts(tape, n, avant, couts.data());
    }
    return place(avant, couts);
}

int ConstructeurLectures::CoutEnE(const char* tape, int n, char avant)
{
    static_assert(sizeof(CaseCoutEnE::tape) >= kMaxTerminaison);
    if (tape == nullptr || n < 0 || n > kMaxTerminaison) return CoutTerminaison(tape, n, "e", 1, avant);
    if (mesCoutsEnE.empty()) mesCoutsEnE.resize(kCasesCoutsEnE);
    CaseCoutEnE& place = mesCoutsEnE[CaseDeTape(tape, static_cast<std::size_t>(n), avant, kCasesCoutsEnE)];
    if (!place.pleine || place.avant != avant || place.longueur != n ||
        std::memcmp(place.tape, tape, static_cast<std::size_t>(n)) != 0) {
        place.pleine = true;
        place.avant = avant;
        place.longueur = static_cast<uint8_t>(n);
        std::memcpy(place.tape, tape, static_cast<std::size_t>(n));
        place.cout = static_cast<int8_t>(std::clamp(CoutTerminaison(tape, n, "e", 1, avant), -128, 127));
    }
    return place.cout;
}

void ConstructeurLectures::CorrigeTerminaisonNominale(Candidat& k, const Correspondance& c)
{
    EtatRechercheMots* etat = Etat();
    if (etat == nullptr || k.valeur3 >= 0) return;
    if ((k.mot & 0x2000) && etat->etat != 1 && etat->etat != 2) return;
    // Every reading below makes one correction more than the candidate, or
    // more: when that count is refused, each is refused by Enregistre before
    // it is made, and what Enregistre changes on the way is the copy's marks
    // and the search state's skipped space, which nothing reads (only
    // written, for the readings' builders).
    if (k.usager == nullptr && Analex() != nullptr && Analex()->RefuseEcartLecture(k.compte + 1)) return;
    const char* apresChemin = c.sortie + c.longueurChemin;
    const char* finSortie = c.sortie + c.longueurSortie;
    const char* finMot = apresChemin;
    while (finMot < finSortie && EstLettreOuChiffre(*finMot)) ++finMot;
    const int n = static_cast<int>(finMot - apresChemin);
    const char* fin = c.finTrie + n;
    if (c.longueurChemin <= 0 || !EstCoupe(c, fin)) return;
    constexpr int kTailleEssai = 256;
    if (c.longueurChemin + 8 >= kTailleEssai) return;
    const char avant = c.sortie[c.longueurChemin - 1];
    // An ending the model accepts: its cost, class, ending and plural mark
    // (the form is the path followed by them).
    // (Left unset: only the first nbEssais are read.)
    struct Essai {
        uint8_t cout;
        uint8_t classe;
        uint8_t terminaison;
        uint8_t marque;
    };
    std::array<Essai, 2 * (kNbTerminaisonsNominales + 1) * 3> essais;
    std::size_t nbEssais = 0;
    char forme[kTailleEssai];
    std::memcpy(forme, c.sortie, static_cast<std::size_t>(c.longueurChemin));
    char* const apres = forme + c.longueurChemin;
    // The path followed by an ending and a plural mark, ended by 0; the
    // length of the form.
    const auto ecris = [&](int g, int j) {
        const int lt = LongueurTerminaisonNominale(g);
        const int lm = j == 0 ? 0 : 1;
        std::memcpy(apres, kTerminaisonsNominales[g], static_cast<std::size_t>(lt));
        std::memcpy(apres + lt, kMarquesPluriel[j], static_cast<std::size_t>(lm));
        apres[lt + lm] = 0;
        return c.longueurChemin + lt + lm;
    };
    // Nothing below asks for costs again while these are read.
    const CaseCouts& couts = DonneCouts(mesCoutsNominaux, apresChemin, n, avant, false);
    for (int i = 0; i < (k.aMot2 ? 2 : 1); ++i) {
        const uint32_t mot = i == 0 ? k.mot : k.mot2;
        // The endings by index, then plural mark, of a cost proposed.
        for (int mot64 = 0; mot64 < 2; ++mot64)
            for (uint64_t bits = couts.proches.bits[mot64]; bits != 0; bits &= bits - 1) {
                const int indice = 64 * mot64 + std::countr_zero(bits);
                const int cout = couts.Cout(indice);
                const int g = indice / 3;
                const int j = indice % 3;
                const char* const finForme = forme + ecris(g, j);
                uint8_t genre = 0, nombre = 0, autre = 0;
                bool accepte = false;
                const char* curseur = apres;
                AnalyseTerminaisonNominale(forme, &curseur, finForme, 0, static_cast<int>((mot >> 4) & 0x1F),
                                           static_cast<int>(mot & 0xF), genre, nombre, accepte, autre);
                if (!accepte || autre != 0 || curseur != finForme) continue;
                essais[nbEssais++] =
                    Essai{static_cast<uint8_t>(cout), static_cast<uint8_t>(((genre & 3) << 2) | (nombre & 3)),
                          static_cast<uint8_t>(g), static_cast<uint8_t>(j)};
            }
    }
    // The closest first, in their order at equal cost: the lookup keeps one
    // reading of a lexeme.
    for (int cout = 1; cout <= kCoutTerminaisonMax; ++cout) {
        for (std::size_t i = 0; i < nbEssais; ++i) {
            const Essai& e = essais[i];
            if (e.cout != cout) continue;
            const int longueur = ecris(e.terminaison, e.marque);
            Correspondance d = c;
            d.sortie = forme;
            d.longueurSortie = longueur;
            d.longueurForme = longueur;
            Candidat copie = k;
            copie.compte = k.compte + e.cout;
            copie.fautive = 0;
            Enregistre(copie, d, fin, e.classe, true);
        }
    }
}

// ---- verbs

int16_t ConstructeurLectures::ChercheTerminaisonVerbale(const char** curseur, const char* fin, int& tolerance)
{
    const TrieTerminaisons& trie = TrieTerminaisons::DonneInstance();
    const char* debut = *curseur;
    const std::ptrdiff_t n = debut != nullptr && fin >= debut ? fin - debut : -1;
    if (n < 0 || n > static_cast<std::ptrdiff_t>(sizeof(CaseTerminaisonVerbale::tape)))
        return trie.ChercheTerminaisonVerbale(curseur, fin, tolerance);
    if (mesTerminaisonsVerbales.empty()) mesTerminaisonsVerbales.resize(kCasesTerminaisonsVerbales);
    CaseTerminaisonVerbale& place =
        mesTerminaisonsVerbales[CaseDeTape(debut, static_cast<std::size_t>(n), 0, kCasesTerminaisonsVerbales)];
    if (!place.pleine || place.longueur != n || std::memcmp(place.tape, debut, static_cast<std::size_t>(n)) != 0) {
        int t = 0;
        const char* c = debut;
        place.classe = trie.ChercheTerminaisonVerbale(&c, fin, t);
        place.pleine = true;
        place.longueur = static_cast<uint8_t>(n);
        std::memcpy(place.tape, debut, static_cast<std::size_t>(n));
        place.tolerance = t;
        place.lus = static_cast<int>(c - debut);
    }
    tolerance += place.tolerance;
    *curseur = debut + place.lus;
    return place.classe;
}

bool ConstructeurLectures::TraitsModele(const TablesParadigmes& tables, int modele, int classe, int ensemble,
                                        uint8_t& modes, uint8_t& temps, uint8_t& personnes, uint8_t& genre,
                                        uint8_t& nombre, uint8_t& nombreParticipe)
{
    if (mesTraitsModele.empty()) mesTraitsModele.resize(kCasesTraitsModele);
    const uint64_t cle = (static_cast<uint64_t>(static_cast<uint32_t>(modele)) << 32) ^
                         (static_cast<uint64_t>(static_cast<uint32_t>(classe)) << 16) ^
                         static_cast<uint64_t>(static_cast<uint32_t>(ensemble));
    CaseTraitsModele& place =
        mesTraitsModele[static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15ull) >> 40) & (kCasesTraitsModele - 1)];
    if (place.version != tables.DonneVersion() || place.modele != modele || place.classe != classe ||
        place.ensemble != ensemble) {
        const uint8_t* filtre = ensemble != 0 ? tables.DonneEnsemble(ensemble) : nullptr;
        uint8_t* t = place.traits;
        place.trouve = DonneTraitsModele(tables, modele, classe, filtre, t[0], t[1], t[2], t[3], t[4], t[5]);
        place.version = tables.DonneVersion();
        place.modele = modele;
        place.classe = classe;
        place.ensemble = ensemble;
    }
    modes = place.traits[0];
    temps = place.traits[1];
    personnes = place.traits[2];
    genre = place.traits[3];
    nombre = place.traits[4];
    nombreParticipe = place.traits[5];
    return place.trouve;
}

void ConstructeurLectures::Verbale(const NiveauDeTRIE& niveau, Candidat& k, const Correspondance& c, int sorte,
                                   int positionVerbe, int positionRenvoi, int classeMotif)
{
    if (Analex() == nullptr || Etat() == nullptr) return;
    const bool motif = classeMotif >= 0;
    // Every reading of the verb makes the candidate's corrections or more (a
    // pattern search counts its matches before the filter).
    if (!motif && Analex()->RefuseCorrectionsDes(k.categorie, k.compte, k.noLexie)) return;
    // 1. The ending class.
    const char* apresChemin = c.sortie + c.longueurChemin;
    const char* finSortie = c.sortie + c.longueurSortie;
    if (motif) {
        VerbaleClasse(niveau, k, c, sorte, positionVerbe, positionRenvoi, true, classeMotif, 0, 0,
                      c.finTrie + (finSortie - apresChemin));
        return;
    }
    const TrieTerminaisons& trie = TrieTerminaisons::DonneInstance();
    const char* curseur = apresChemin;
    if (!c.guide) {
        int classe = 0;
        if (curseur == finSortie || !EstLettreOuChiffre(*curseur)) {
            // The empty ending.
            classe = trie.ChercheDansTrie(&curseur, finSortie);
        } else {
            // The longest ending that ends the word.
            const char* finMot = curseur;
            while (finMot < finSortie && EstLettreOuChiffre(*finMot)) ++finMot;
            classe = trie.ChercheDansTrie(&curseur, finMot);
            if (curseur != finMot) classe = 0;
        }
        if (classe > 0)
            VerbaleClasse(niveau, k, c, sorte, positionVerbe, positionRenvoi, false, classe, 0, 0,
                          c.finTrie + (curseur - apresChemin));
        return;
    }
    int tolerance = 0;
    const int classe = ChercheTerminaisonVerbale(&curseur, finSortie, tolerance);
    if (classe > 0 && tolerance == 0 &&
        VerbaleClasse(niveau, k, c, sorte, positionVerbe, positionRenvoi, false, classe, 0, 0,
                      c.finTrie + (curseur - apresChemin)))
        return;
    // The typed ending is not one the verb makes: the endings of the model
    // within one letter's cost of it («arrêterra», «mangeon», «chantaitt»),
    // and the one the accent-tolerant walk found, at their cost.
    if (gTerminaisonsVerbales == nullptr) return;
    // Each of them makes one correction more than the candidate, or more (a
    // cost of at least 1, or the tolerant read's; but a referring form may
    // take the tolerant read's ending at the candidate's count, see
    // VerbaleClasse). When that count is refused and no reading of the
    // sentence ends before an inverted subject, the analyser makes none of
    // them (ConstruisLectureVerbe), and what VerbaleClasse changes on the way
    // is the search state's skipped space, which nothing reads.
    if (!(sorte != 0 && tolerance > 0) && k.usager == nullptr && Analex()->RefuseEcartLecture(k.compte + 1) &&
        Analex()->SansSujetInverse())
        return;
    const char* finMot = apresChemin;
    while (finMot < finSortie && EstLettreOuChiffre(*finMot)) ++finMot;
    const int n = static_cast<int>(finMot - apresChemin);
    const char avant = c.longueurChemin > 0 ? c.sortie[c.longueurChemin - 1] : 0;
    const char* fin = c.finTrie + n;
    // A copy: the readings made below may ask for costs again.
    const CaseCouts trouvee = DonneCouts(mesCoutsVerbaux, apresChemin, n, avant, true);
    // The endings of a cost proposed and, when the tolerant read cost
    // something, the one it found, in their order.
    const int lue = tolerance > 0 ? classe - kPremiereClasseTerminaison : -1;
    Proches essayees = trouvee.proches;
    if (lue >= 0 && lue < kNbTerminaisonsVerbales) essayees.bits[lue >> 6] |= uint64_t{1} << (lue & 63);
    for (int mot64 = 0; mot64 < 2; ++mot64)
        for (uint64_t bits = essayees.bits[mot64]; bits != 0; bits &= bits - 1) {
            const int i = 64 * mot64 + std::countr_zero(bits);
            const int cout = trouvee.Cout(i);
            const int classeNom = i + kPremiereClasseTerminaison;
            if (classeNom == classe && tolerance > 0) {
                VerbaleClasse(niveau, k, c, sorte, positionVerbe, positionRenvoi, false, classe, tolerance,
                              std::max(0, std::min(cout, kCoutTerminaisonMax + 1) - tolerance),
                              c.finTrie + (curseur - apresChemin));
            } else if (cout > 0 && cout <= kCoutTerminaisonMax) {
                VerbaleClasse(niveau, k, c, sorte, positionVerbe, positionRenvoi, false, classeNom, 0, cout, fin);
            }
        }
}

ConstructeurLectures::ModeleLu ConstructeurLectures::LisModeleVerbe(const NiveauDeTRIE& niveau, int position)
{
    ModeleLu m;
    int p = position;
    if (!niveau.LisDescripteurVerbe(&p, &m.drapeaux, &m.index, &m.ensemble)) return ModeleLu{};
    if (m.index == 0) {
        uint32_t v = 0;
        if (!Lis(niveau, &p, 10, &v)) return ModeleLu{};
        m.modele = static_cast<int>(v);
    } else {
        m.modele = kModeles[std::clamp(m.index, 1, 4)];
    }
    m.lu = true;
    return m;
}

const ConstructeurLectures::ModeleLu& ConstructeurLectures::DonneModeleVerbe(const NiveauDeTRIE& niveau, int position)
{
    return mesModeles.Donne(niveau, position, [&] { return LisModeleVerbe(niveau, position); });
}

bool ConstructeurLectures::VerbaleClasse(const NiveauDeTRIE& niveau, Candidat& k, const Correspondance& c, int sorte,
                                         int positionVerbe, int positionRenvoi, bool motif, int classe, int tolerance,
                                         int coutTerminaison, const char* fin)
{
    ServicesAnalex* analex = Analex();
    EtatRechercheMots* etat = Etat();
    if (analex == nullptr || etat == nullptr) return false;
    const char* apresChemin = c.sortie + c.longueurChemin;
    const char* finSortie = c.sortie + c.longueurSortie;
    int corrections = k.compte + tolerance + coutTerminaison;
    if (!EstCoupe(c, fin)) return false;
    // 2. The verb data.
    int drapeaux = 3, ensemble = 0, modele = 0;
    if (sorte == 0) {
        const ModeleLu& lu = DonneModeleVerbe(niveau, positionVerbe);
        if (!lu.lu) return false;
        drapeaux = lu.drapeaux;
        ensemble = lu.ensemble;
        modele = lu.modele;
    } else if (k.usager == nullptr) {
        int q = positionRenvoi;
        uint32_t f = 0, v = 0;
        if (!Lis(niveau, &q, 8, &f)) return false;
        drapeaux = static_cast<int>(f);
        if (drapeaux & 0x20) return false;
        if ((drapeaux & 0x10) && motif) return false;
        if (!(drapeaux & 0x40)) {
            if (!Lis(niveau, &q, 10, &v)) return false;
            modele = static_cast<int>(v);
        } else {
            const ModeleLu& lu = DonneModeleVerbe(niveau, positionVerbe);
            if (!lu.lu) return false;
            ensemble = lu.ensemble;
            modele = lu.modele;
            corrections = k.compte + coutTerminaison;
        }
    } else {
        // A personal verb's record holds the index of its model in the
        // personal model table; the paradigms know it by its conjugation
        // number.
        modele = DonneNoConjugaisonModeleUsager(k.valeur8);
        if (modele < 0) return false;
    }
    // 3. The conjugation check.
    const TablesParadigmes* tables = mesParadigmes != nullptr ? mesParadigmes : TablesParadigmes::DonneInstance();
    if (tables == nullptr) return false;
    uint8_t modes = 0, temps = 0, personnes = 0, genre = 0, nombre = 0, nombreParticipe = 0;
    bool trouve =
        TraitsModele(*tables, modele, classe, ensemble, modes, temps, personnes, genre, nombre, nombreParticipe);
    // The model makes the ending itself (not one of the fallbacks below).
    const bool direct = trouve;
    int variantes = 0;
    // 4. A restricted pattern search keeps infinitives and the presentatives.
    if (motif && etat->restrictionMotif) {
        if (!trouve) return false;
        if (!(modes & 0x10)) {
            if (!(modes & 0x09)) return false;
            bool presentatif = false;
            for (const char* mot : kPresentatifs) {
                const std::size_t n = std::strlen(mot);
                presentatif |= static_cast<std::size_t>(c.longueurSortie) == n && std::memcmp(c.sortie, mot, n) == 0;
            }
            if (!presentatif) return false;
        }
    }
    // 5. and 6. Second checks.
    if (!trouve && sorte == 1 && (drapeaux & 0x18)) return false;
    if (!trouve && !motif && c.guide && fin == c.finTrie + (finSortie - apresChemin)) {
        if (TraitsModele(*tables, modele, 16, ensemble, modes, temps, personnes, genre, nombre, nombreParticipe)) {
            trouve = true;
            classe = 16;
            // The typed ending read as «e», at what that costs.
            const int n = static_cast<int>(finSortie - apresChemin);
            const char avant = c.longueurChemin > 0 ? c.sortie[c.longueurChemin - 1] : 0;
            corrections += std::clamp(CoutEnE(apresChemin, n, avant), 1, kCoutTerminaisonMax + 1);
        }
    }
    if (!trouve && classe >= 17 && classe <= 27 && c.longueurChemin > 0 && c.sortie[c.longueurChemin - 1] != 'e') {
        if (TraitsModele(*tables, modele, classe + 11, ensemble, modes, temps, personnes, genre, nombre,
                         nombreParticipe)) {
            trouve = true;
            // The form is the one the model makes («entrerez» for
            // «entrrez»): a correction, or in a sentence an ill-formed form.
            classe += 11;
            if (etat->etat == 1 || etat->etat == 2) {
                ++corrections;
            } else {
                variantes |= 1;
            }
        }
    }
    if (!trouve) return false;
    if ((etat->etat == 1 || etat->etat == 2) && (drapeaux & 0x10)) ++corrections;
    // 7. A pattern search keeps at most 500 readings.
    if (motif && etat->nbLecturesMotif >= kMaxLecturesMotif) {
        CompteCorrespondance();
        return direct;
    }
    // 8. The written form: the stem and the ending name.
    const int indexNom = classe - kPremiereClasseTerminaison;
    if (indexNom < 0 || indexNom >= kNbTerminaisonsVerbales || gTerminaisonsVerbales == nullptr) return direct;
    const char* nom = gTerminaisonsVerbales[indexNom];
    const int ln = static_cast<int>(strnlen(nom, kTailleTerminaisonVerbale));
    const int lr = std::min(c.longueurChemin, static_cast<int>(sizeof monTampon) - ln - 1);
    std::memcpy(monTampon, c.sortie, static_cast<std::size_t>(lr));
    std::memcpy(monTampon + lr, nom, static_cast<std::size_t>(ln));
    CopieFormeCasse(monTampon, monTampon, lr + ln, etat->modeCasse);
    LectureVerbe v;
    v.demande.noLexie = k.noLexie;
    v.demande.categorie = k.categorie;
    v.demande.valeurCategorie = static_cast<uint16_t>(k.valeurCategorie);
    v.demande.nbCorrections = corrections;
    v.demande.longueur = static_cast<int32_t>(fin - c.debut);
    v.demande.sortie = c.sortie;
    v.demande.forme = monTampon;
    v.forme = monTampon;
    v.longueurRadical = lr;
    v.classeTerminaison = classe;
    v.drapeaux = drapeaux & 0x0F;
    v.drapeauxVerbe = drapeaux;
    v.modele = modele;
    v.ensemble = ensemble;
    v.variantes = variantes;
    v.adresse = k.adresse;
    v.position = positionVerbe;
    v.noJeton = analex->DonneNoJeton(c.debut, fin);
    if (v.noJeton < 0) return direct;
    v.debut = c.debut;
    v.fin = fin;
    v.motif = motif;
    v.lexieUsager = k.lexieVerbe;
    v.marques[0] = k.marques[0];
    v.marques[1] = k.marques[1];
    v.modes = modes;
    v.temps = temps;
    v.personnes = personnes;
    v.genre = genre;
    v.nombre = nombre;
    v.genreParticipe = (modes & 0x40) != 0 ? genre : 0;
    v.nombreParticipe = nombreParticipe;
    v.forceDiagnostic = (variantes & 1) != 0;
    Mot* existante = nullptr;
    if (!analex->FiltreLecture(v.demande, &existante)) return direct;
    etat->espaceSaute = c.espaceSaute;
    if (!analex->ConstruisLectureVerbe(v)) return direct;
    if (existante != nullptr) analex->MarqueJumelle(existante);
    ++etat->nbMotsPourPosition;
    etat->plusPetitNbErreurs = std::min(etat->plusPetitNbErreurs, corrections);
    if (etat->modeMotif) {
        ++etat->nbLecturesMotif;
        CompteCorrespondance();
    }
    return direct;
}

// ---- payloads

// A form the analyser checks at the word's end instead of reading it here
// (nothing to check when an elision is pending).
void ConstructeurLectures::DemandeVerificationFin(const Candidat& k, const Correspondance& c, const char* fin,
                                                  uint8_t classe) const
{
    ServicesAnalex* analex = Analex();
    EtatRechercheMots* etat = Etat();
    if (analex == nullptr || etat == nullptr || etat->elision) return;
    DemandeLecture d;
    d.noLexie = k.noLexie;
    d.categorie = k.categorie;
    d.longueur = static_cast<int>(fin - c.debut);
    d.sortie = c.sortie;
    d.classeFlexion = classe;
    analex->VerifieFinMot(d, c.debut, fin);
}

// The inflection data of an own entry: its coded word, an optional second
// word and an optional 8-bit value; false when the data is cut short.
bool ConstructeurLectures::LisDonneesFlechies(const NiveauDeTRIE& niveau, int p, Candidat& k) const
{
    uint32_t b = 0;
    const int avant = p;
    k.mot = niveau.LisValeurCodee(&p, 3);
    if (p == avant || !Lis(niveau, &p, 1, &b)) return false;
    if (b) {
        k.mot2 = niveau.LisValeurCodee(&p, 3) | (k.mot & 0x200);
        k.aMot2 = true;
    }
    if (!Lis(niveau, &p, 1, &b)) return false;
    if (b) {
        uint32_t v = 0;
        if (!Lis(niveau, &p, 8, &v)) return false;
        k.valeur8 = static_cast<int>(v);
    }
    k.positionDonnees = p;
    return true;
}

bool ConstructeurLectures::LisEntreeReferencee(const NiveauDeTRIE& niveau, int32_t reference, Candidat& k) const
{
    int q = reference;
    uint32_t lettre = 0, lien = 0, genre = 0;
    if (!Lis(niveau, &q, 8, &lettre) || lettre == 255 || !Lis(niveau, &q, 1, &lien) || lien != 0) return false;
    if (niveau.LisLongueur(&q) < 0) return false;
    if (lettre != 0) {
        char reste[NiveauDeTRIE::kMaxChaine];
        if (niveau.LisChaine(&q, reste, sizeof reste) < 0) return false;
    }
    if (!Lis(niveau, &q, 1, &genre) || genre != 0) return false;
    int valeur = 0;
    bool drapeau = false;
    const int categorie = niveau.LisCategorie(&q, &valeur, &drapeau);
    if (categorie < 0) return false;
    k.adresse = reference;
    k.noLexie = reference;
    k.renvoi = true;
    k.categorie = static_cast<uint16_t>(categorie);
    k.valeurCategorie = valeur;
    k.drapeauCategorie = drapeau;
    k.positionDonnees = q;
    return true;
}

ConstructeurLectures::TeteEntree ConstructeurLectures::LisTeteEntree(const NiveauDeTRIE& niveau, int position) const
{
    TeteEntree t;
    int p = position;
    int valeur = 0;
    t.categorie = niveau.LisCategorie(&p, &valeur, &t.drapeau);
    if (t.categorie < 0) return t;
    t.valeur = static_cast<uint8_t>(valeur);
    t.apresCategorie = p;
    if (EstInflechie(t.categorie)) {
        Candidat k;
        t.flechieLue = LisDonneesFlechies(niveau, p, k);
        if (t.flechieLue) {
            t.mot = k.mot;
            t.mot2 = k.mot2;
            t.aMot2 = k.aMot2;
            t.valeur8 = static_cast<int16_t>(k.valeur8);
            t.positionDonnees = k.positionDonnees;
        }
    }
    return t;
}

const ConstructeurLectures::TeteEntree& ConstructeurLectures::DonneTeteEntree(const NiveauDeTRIE& niveau, int position)
{
    static_assert(sizeof(TeteEntree) <= 28, "a head kept in 28 bytes, 32 with its position");
    return mesTetes.Donne(niveau, position, [&] { return LisTeteEntree(niveau, position); });
}

void ConstructeurLectures::ConstruisLectureEntree(const NiveauDeTRIE& niveau, int position, int32_t adresse,
                                                  const Correspondance& c, int compte)
{
    ServicesAnalex* analex = Analex();
    if (analex == nullptr) return;
    // A copy: the steps below may read other entries.
    const TeteEntree tete = DonneTeteEntree(niveau, position);
    const int p = tete.apresCategorie;
    const int valeur = tete.valeur;
    const int categorie = tete.categorie;
    if (categorie < 0) return;
    // The cut test, but for verb stems: a verb's stem may be as short as one
    // letter ("v" of "vais"), and the verb builder checks that its ending
    // reaches a cut.
    if (categorie != kCategorieVerbale && !niveau.EstCoupureAdmise(c.debut, c.finTrie, c.finTexte)) return;
    if (analex->RefuseCategorie(categorie, c.debut, c.finTexte)) return;
    // A candidate whose own count is refused by the final step makes no
    // reading: each reading of it makes its corrections or more, and is
    // refused before it is made (Enregistre, ConstruisLectureVerbe, when no
    // reading of the sentence ends before an inverted subject) or, the
    // plural of an invariable word, made and refused; on the way only the
    // candidate's copies and the search state's skipped space, read nowhere,
    // are written. But a form checked at the word's end is asked for
    // whatever its count, and a pattern search counts its matches: those go
    // on.
    EtatRechercheMots* etat = Etat();
    if (etat != nullptr && !etat->modeMotif && analex->RefuseEcartLecture(compte) && analex->SansSujetInverse()) {
        if (categorie == kCategorieVerbale || !EstInflechie(categorie) || !tete.flechieLue) return;
        if (!((tete.mot & 0x2000) && etat->etat != 1 && etat->etat != 2)) return;
    }
    Candidat k;
    k.adresse = adresse;
    k.noLexie = adresse;
    k.categorie = static_cast<uint16_t>(categorie);
    k.valeurCategorie = valeur;
    k.compte = compte;
    if (categorie == kCategorieVerbale) {
        k.positionDonnees = p;
        Verbale(niveau, k, c, 0, p, -1, -1);
        return;
    }
    if (EstInflechie(categorie)) {
        if (!tete.flechieLue) return;
        k.mot = tete.mot;
        k.mot2 = tete.mot2;
        k.aMot2 = tete.aMot2;
        k.valeur8 = tete.valeur8;
        k.positionDonnees = tete.positionDonnees;
        Flechie(k, c, 0);
        return;
    }
    k.positionDonnees = p;
    Invariable(k, c);
}

void ConstructeurLectures::ConstruisLectureRenvoi(const NiveauDeTRIE& niveau, int position, const Correspondance& c,
                                                  int compte)
{
    ServicesAnalex* analex = Analex();
    EtatRechercheMots* etat = Etat();
    if (analex == nullptr || etat == nullptr) return;
    int p = position;
    uint32_t reference = 0;
    if (!Lis(niveau, &p, 25, &reference)) return;
    Candidat k;
    k.compte = compte;
    if (!LisEntreeReferencee(niveau, static_cast<int32_t>(reference), k)) return;
    if (k.categorie != kCategorieVerbale && !niveau.EstCoupureAdmise2(c.debut, c.finTrie, c.finTexte)) return;
    if (analex->RefuseCategorie(k.categorie, c.debut, c.finTexte)) return;
    int q = k.positionDonnees;
    if (k.categorie == kCategorieVerbale) {
        Verbale(niveau, k, c, 1, q, p, -1);
        return;
    }
    uint32_t b = 0, v = 0;
    if (EstInflechie(k.categorie)) {
        const int avant = p;
        const uint32_t mot = niveau.LisValeurCodee(&p, 4);
        if (p == avant) return;
        // The referenced entry's own words.
        auto motsReference = [&](uint32_t* motRef) {
            const int a = q;
            *motRef = niveau.LisValeurCodee(&q, 3);
            if (q == a || !Lis(niveau, &q, 1, &b)) return false;
            if (b) {
                k.mot2 = niveau.LisValeurCodee(&q, 3) | (*motRef & 0x200);
                k.aMot2 = true;
            }
            if (!Lis(niveau, &q, 1, &b)) return false;
            if (b) {
                if (!Lis(niveau, &q, 8, &v)) return false;
                k.valeur8 = static_cast<int>(v);
            }
            k.positionDonnees = q;
            return true;
        };
        if (mot & 0x200) {
            if (!Lis(niveau, &p, 1, &b)) return;
            uint32_t mot2 = 0;
            bool aMot2 = false;
            if (b) {
                mot2 = niveau.LisValeurCodee(&p, 4);
                aMot2 = true;
            }
            uint32_t motRef = 0;
            if (!motsReference(&motRef)) return;
            if (mot & 0x400) {
                if (!Lis(niveau, &p, 3, &v)) return;
                k.valeur3 = static_cast<int>(v);
            }
            uint32_t m1 = 0, m2 = 0;
            if (!Lis(niveau, &p, 1, &m1) || !Lis(niveau, &p, 1, &m2)) return;
            k.marques[0] = static_cast<uint8_t>(m1);
            k.marques[1] = static_cast<uint8_t>(m2);
            k.marquesLues = true;
            if (m1 && niveau.RebatisGraphie(k.adresse, mesGraphies, sizeof mesGraphies) > 0) k.graphie = mesGraphies;
            k.mot = (motRef & 0xC200) | (mot & ~uint32_t{0xC200});
            // The form's own second word replaces the entry's.
            if (aMot2) {
                k.mot2 = (motRef & 0xC200) | (mot2 & ~uint32_t{0xC200});
                k.aMot2 = true;
            } else {
                k.aMot2 = false;
            }
            Flechie(k, c, 0);
            return;
        }
        if (mot & 0x80) return;
        int classeNombre = static_cast<int>(mot & 7);
        uint32_t m1 = 0, m2 = 0;
        if (!Lis(niveau, &p, 1, &m1) || !Lis(niveau, &p, 1, &m2)) return;
        k.marques[0] = static_cast<uint8_t>(m1);
        k.marques[1] = static_cast<uint8_t>(m2);
        k.marquesLues = true;
        const char* fin = c.finTrie;
        if (mot & 0x60) {
            if (!EstCoupe(c, fin)) return;
        } else if (classeNombre >= 4) {
            const char* curseur = c.sortie + c.longueurChemin;
            uint8_t forme = 0;
            bool motFini = false;
            LisFinNombre(&curseur, c.sortie + c.longueurSortie, classeNombre - 4, forme, motFini);
            if (!motFini) return;
            classeNombre = forme;
            fin = c.finTrie + (curseur - (c.sortie + c.longueurChemin));
        } else if (!EstCoupe(c, fin)) {
            // A single plural "s" followed by a cut.
            if (fin >= c.finTexte || *fin != 's' || (fin > c.debut && fin[-1] == 's')) return;
            if (!EstCoupe(c, fin + 1)) return;
            ++fin;
            classeNombre = 2;
            ++k.compte;
        }
        uint32_t motRef = 0;
        if (!motsReference(&motRef)) return;
        k.mot = motRef;
        const uint8_t classe = static_cast<uint8_t>(((mot >> 3) & 3) * 4 + (classeNombre & 3));
        if ((etat->etat != 1 && (motRef & 0x8000)) || (etat->etat != 1 && etat->etat != 2 && (motRef & 0x2000))) {
            DemandeVerificationFin(k, c, fin, classe);
            return;
        }
        Enregistre(k, c, fin, classe, true);
        return;
    }
    // Other categories: a flag bit.
    if (!Lis(niveau, &p, 1, &b)) return;
    if (b) {
        uint32_t m1 = 0, m2 = 0;
        if (!Lis(niveau, &p, 1, &m1) || !Lis(niveau, &p, 1, &m2)) return;
        k.marques[0] = static_cast<uint8_t>(m1);
        k.marques[1] = static_cast<uint8_t>(m2);
        k.marquesLues = true;
        Invariable(k, c);
        return;
    }
    // An elided form: the match ends with an apostrophe.
    if (c.finTrie > c.debut && EstApostrophe(static_cast<unsigned char>(c.finTrie[-1]))) {
        Enregistre(k, c, c.finTrie, 0, false);
    }
}

// ---- pattern searches

void ConstructeurLectures::VideCaches()
{
    mesCaches[0].clear();
    mesCaches[1].clear();
}

const ConstructeurLectures::EntreeCache& ConstructeurLectures::EntreeDuCache(int sorte, int etat)
{
    std::vector<EntreeCache>& cache = mesCaches[sorte];
    for (const EntreeCache& e : cache)
        if (e.etat == etat) return e;
    EntreeCache nouvelle;
    nouvelle.etat = etat;
    int n = 0;
    if (monAutomate != nullptr && mesEtats != nullptr) {
        const EtatRechercheMots* options = Etat();
        const bool jokers = options != nullptr && options->jokersMotif;
        const bool pliage = options == nullptr || options->pliageMotif;
        const bool separateurs = options != nullptr && options->separateursMotif;
        const int nb = sorte == 0 ? NbTerminaisonsNominales() : kNbTerminaisonsVerbales;
        for (int i = 0; i < nb && n < kMaxTerminaisonsCache; ++i) {
            char nom[kTailleTerminaisonVerbale + 1] = {};
            if (sorte == 0) {
                std::strncpy(nom, kNomsTerminaisonsNominales[i], kTailleTerminaisonVerbale);
            } else {
                if (gTerminaisonsVerbales == nullptr) break;
                std::memcpy(nom, gTerminaisonsVerbales[i], kTailleTerminaisonVerbale);
            }
            if (monAutomate->AccepteChaine(*mesEtats, etat, nom, jokers, pliage, separateurs)) {
                nouvelle.terminaisons[n++] = static_cast<int16_t>(i);
            }
        }
    }
    nouvelle.terminaisons[n] = -1;
    if (static_cast<int>(cache.size()) < kNbEntreesCache) {
        cache.push_back(nouvelle);
        return cache.back();
    }
    cache[kNbEntreesCache - 1] = nouvelle;
    return cache[kNbEntreesCache - 1];
}

void ConstructeurLectures::EssaieTerminaisonsNominales(Candidat& k, const Correspondance& c)
{
    const EntreeCache& entree = EntreeDuCache(0, c.etatAutomate);
    int16_t terminaisons[kMaxTerminaisonsCache + 1];
    std::memcpy(terminaisons, entree.terminaisons, sizeof terminaisons);
    for (int i = 0; terminaisons[i] >= 0; ++i) {
        const char* nom = kNomsTerminaisonsNominales[terminaisons[i]];
        const int ln = static_cast<int>(std::strlen(nom));
        if (c.longueurChemin + ln >= 200) continue;
        std::memcpy(c.sortie + c.longueurChemin, nom, static_cast<std::size_t>(ln));
        c.sortie[c.longueurChemin + ln] = 0;
        Correspondance d = c;
        d.longueurSortie = c.longueurChemin + ln;
        d.debut = d.sortie;
        d.finTrie = d.sortie + c.longueurChemin;
        d.finTexte = d.finRequise = d.sortie + d.longueurSortie;
        Candidat copie = k;
        Flechie(copie, d, terminaisons[i]);
        c.sortie[c.longueurChemin] = 0;
    }
}

void ConstructeurLectures::EssaieTerminaisonsVerbales(const NiveauDeTRIE& niveau, Candidat& k, const Correspondance& c,
                                                      int sorte, int positionVerbe, int positionRenvoi)
{
    const EntreeCache& entree = EntreeDuCache(1, c.etatAutomate);
    int16_t terminaisons[kMaxTerminaisonsCache + 1];
    std::memcpy(terminaisons, entree.terminaisons, sizeof terminaisons);
    for (int i = 0; terminaisons[i] >= 0; ++i) {
        if (gTerminaisonsVerbales == nullptr) return;
        const char* nom = gTerminaisonsVerbales[terminaisons[i]];
        const int ln = static_cast<int>(strnlen(nom, kTailleTerminaisonVerbale));
        if (c.longueurChemin + ln >= 200) continue;
        std::memcpy(c.sortie + c.longueurChemin, nom, static_cast<std::size_t>(ln));
        c.sortie[c.longueurChemin + ln] = 0;
        Correspondance d = c;
        d.longueurSortie = c.longueurChemin + ln;
        d.debut = d.sortie;
        d.finTrie = d.sortie + c.longueurChemin;
        d.finTexte = d.finRequise = d.sortie + d.longueurSortie;
        Candidat copie = k;
        Verbale(niveau, copie, d, sorte, positionVerbe, positionRenvoi, terminaisons[i] + kPremiereClasseTerminaison);
        c.sortie[c.longueurChemin] = 0;
    }
}

void ConstructeurLectures::ConstruisLecturesMotif(const NiveauDeTRIE& niveau, int position, int32_t adresse,
                                                  const Correspondance& c)
{
    if (mesEtats == nullptr || c.etatAutomate < 0 || c.etatAutomate >= mesEtats->monNbEtats) return;
    int p = position;
    int valeur = 0;
    bool drapeau = false;
    const int categorie = niveau.LisCategorie(&p, &valeur, &drapeau);
    if (categorie < 0 || drapeau || categorie == 38) return;
    Candidat k;
    k.adresse = adresse;
    k.noLexie = adresse;
    k.categorie = static_cast<uint16_t>(categorie);
    k.valeurCategorie = valeur;
    Correspondance d = c;
    d.debut = c.sortie;
    d.finTrie = d.finTexte = d.finRequise = c.sortie + c.longueurChemin;
    d.longueurSortie = c.longueurChemin;
    if (categorie == kCategorieVerbale) {
        k.positionDonnees = p;
        EssaieTerminaisonsVerbales(niveau, k, d, 0, p, -1);
        return;
    }
    if (EstInflechie(categorie)) {
        if (!LisDonneesFlechies(niveau, p, k)) return;
        EssaieTerminaisonsNominales(k, d);
        return;
    }
    if (!mesEtats->mesEtats[c.etatAutomate].jeSuisFinal) return;
    k.positionDonnees = p;
    Enregistre(k, d, d.finTrie, 0, false);
}

void ConstructeurLectures::ConstruisLecturesMotifRenvoi(const NiveauDeTRIE& niveau, int position,
                                                        const Correspondance& c)
{
    if (mesEtats == nullptr || c.etatAutomate < 0 || c.etatAutomate >= mesEtats->monNbEtats) return;
    int p = position;
    uint32_t reference = 0;
    if (!Lis(niveau, &p, 25, &reference)) return;
    Candidat k;
    if (!LisEntreeReferencee(niveau, static_cast<int32_t>(reference), k)) return;
    if (k.drapeauCategorie || k.categorie == 38) return;
    Correspondance d = c;
    d.debut = c.sortie;
    d.finTrie = d.finTexte = d.finRequise = c.sortie + c.longueurChemin;
    d.longueurSortie = c.longueurChemin;
    if (k.categorie == kCategorieVerbale) {
        EssaieTerminaisonsVerbales(niveau, k, d, 1, k.positionDonnees, p);
        return;
    }
    uint32_t b = 0, v = 0;
    if (EstInflechie(k.categorie)) {
        const int avant = p;
        const uint32_t mot = niveau.LisValeurCodee(&p, 4);
        if (p == avant) return;
        if (mot & 0x200) {
            // A whole form: read as the form itself.
            if (!mesEtats->mesEtats[c.etatAutomate].jeSuisFinal) return;
            int q = k.positionDonnees;
            const int a = q;
            const uint32_t motRef = niveau.LisValeurCodee(&q, 3);
            if (q == a || !Lis(niveau, &q, 1, &b)) return;
            if (b) niveau.LisValeurCodee(&q, 3);
            if (!Lis(niveau, &q, 1, &b)) return;
            if (b && !Lis(niveau, &q, 8, &v)) return;
            k.positionDonnees = q;
            k.mot = (motRef & 0xC200) | (mot & ~uint32_t{0xC200});
            Flechie(k, d, 0);
            return;
        }
        if (mot & 0x80) return;
        int q = k.positionDonnees;
        const int a = q;
        k.mot = niveau.LisValeurCodee(&q, 3);
        if (q == a || !Lis(niveau, &q, 1, &b)) return;
        if (b) {
            k.mot2 = niveau.LisValeurCodee(&q, 3) | (k.mot & 0x200);
            k.aMot2 = true;
        }
        if (!Lis(niveau, &q, 1, &b)) return;
        if (b) {
            if (!Lis(niveau, &q, 8, &v)) return;
            k.valeur8 = static_cast<int>(v);
        }
        k.positionDonnees = q;
        EssaieTerminaisonsNominales(k, d);
        return;
    }
    if (!mesEtats->mesEtats[c.etatAutomate].jeSuisFinal) return;
    if (!Lis(niveau, &p, 1, &b) || !b) return;
    uint32_t m1 = 0, m2 = 0;
    if (!Lis(niveau, &p, 1, &m1) || !Lis(niveau, &p, 1, &m2)) return;
    k.marques[0] = static_cast<uint8_t>(m1);
    k.marques[1] = static_cast<uint8_t>(m2);
    k.marquesLues = true;
    Enregistre(k, d, d.finTrie, 0, false);
}

// ---- personal words

Mot* ConstructeurLectures::ConstruisLecturesUsager(Niveau12DeTRIE& niveau, int32_t enregistrement, int code,
                                                   const Correspondance& c, int compte, bool liste)
{
    ServicesAnalex* analex = Analex();
    if (analex == nullptr) return nullptr;
    // A form stored apart (a verb's other stem, a noun's irregular form) has
    // a record of 12 bytes: its descriptor, then its word's main record,
    // which the reading is made on. (A verb's stems all take the endings of
    // its model: the record's conjugation classes are not the paradigm
    // tables' sets.)
    bool apart = false;
    if (code == Niveau12DeTRIE::kCodeFormeSecondaire) {
        // Its own length first: a damaged record gives nothing.
        const unsigned char* s = niveau.DonneEntreeDicoUsager(enregistrement);
        if (s == nullptr || !niveau.DonneLongueurEnregistrement(enregistrement, 12, nullptr)) return nullptr;
        const uint32_t principal = uint32_t{s[4]} << 24 | uint32_t{s[5]} << 16 | uint32_t{s[6]} << 8 | s[7];
        if (principal == 0 || principal > 0x7FFFFFFF || static_cast<int32_t>(principal) == enregistrement)
            return nullptr;
        apart = true;
        enregistrement = static_cast<int32_t>(principal);
    }
    int p = enregistrement;
    int valeur = 0;
    bool drapeau = false;
    const int categorie = niveau.LisCategorie(&p, &valeur, &drapeau);
    if (categorie < 0) return nullptr;
    if (analex->RefuseCategorie(categorie, c.debut, c.finTexte)) return nullptr;
    Candidat k;
    k.usager = &niveau;
    k.adresse = enregistrement;
    k.positionDonnees = enregistrement;
    k.noLexie = -(kIdentifiantUsager * (1 << 21) + enregistrement);
    k.categorie = static_cast<uint16_t>(categorie);
    k.compte = compte;
    if (categorie == kCategorieVerbale) {
        // A personal verb: its model is the low byte of the record's
        // big-endian morphology word (byte 3).
        const unsigned char* r = niveau.DonneEntreeDicoUsager(enregistrement);
        // The heap answers for the unit asked: byte 3 must be in it too.
        if (r == nullptr || niveau.DonneEntreeDicoUsager(enregistrement + 3) == nullptr) return nullptr;
        k.valeur8 = r[3];
        auto* analexLexie = AnalexLexie(analex);
        Tas* tas = analexLexie != nullptr ? analexLexie->DonneTasMots() : nullptr;
        if (tas == nullptr) return nullptr;
        auto* verbe = new (tas) LexieUVerbe(r[3], niveau.DonneDicoUsager());
        const int n = std::min(c.longueurSortie, static_cast<int>(sizeof monTampon) - 1);
        if (!verbe->InitialiseAvecMorpho(analexLexie, enregistrement, enregistrement, c.sortie, n, kCategorieVerbale, 0,
                                         0, 0)) {
            return nullptr;
        }
        verbe->MetsNoLexie(k.noLexie);
        k.lexieVerbe = verbe;
        if (liste) {
            // A listing names the verb by its infinitive, the word's own
            // text, as one reading of the verb's record: the key is its
            // stem, which no ending analysis reads as a form.
            char infinitif[Niveau12DeTRIE::kTailleGraphie];
            const int li = verbe->DonneTexteTraitUsager(2927, 0, infinitif, sizeof infinitif, nullptr);
            if (li <= 0 || li >= static_cast<int>(sizeof infinitif)) return nullptr;
            Correspondance ci = c;
            ci.debut = ci.sortie = infinitif;
            ci.finTrie = ci.finTexte = ci.finRequise = infinitif + li;
            ci.longueurChemin = ci.longueurSortie = li;
            return Enregistre(k, ci, ci.finTrie, 0, false);
        }
        Verbale(niveau, k, c, 1, -1, -1, -1);
        return nullptr;
    }
    if (EstInflechie(categorie)) {
        int q = enregistrement;
        k.mot = niveau.LisValeurCodee(&q, 3);
        // The record's morphology word has the lexicon's layout (feminine
        // model, plural class): when the text goes on after the key, the
        // ending is read as the lexicon's inflected entries are, so that a
        // personal noun's plural and feminine are its forms too. A key
        // alone (a listing, a form that is the key) is the reading itself.
        if (c.longueurSortie > c.longueurChemin && !apart) {
            Flechie(k, c, 0);
            return nullptr;
        }
        if (!apart) return Enregistre(k, c, c.finTrie, 0, true);
        // A form stored apart is itself the reading, whatever follows; its
        // lexeme is spelt as its word, the main record's own text.
        Lexie* lexie = nullptr;
        Mot* lecture = Enregistre(k, c, c.finTrie, 0, true, nullptr, &lexie);
        if (auto* lexieU = dynamic_cast<LexieU*>(lexie); lecture != nullptr && lexieU != nullptr) {
            char texte[Niveau12DeTRIE::kTailleGraphie];
            const int n = lexieU->DonneTexteTraitUsager(2927, 0, texte, sizeof texte, nullptr);
            if (n > 0 && n < static_cast<int>(sizeof texte)) lexie->MetsGraphie(texte, n);
        }
        return lecture;
    }
    return Enregistre(k, c, c.finTrie, 0, false);
}

int ConstructeurLectures::ListeLecturesUsager(Niveau12DeTRIE& niveau, int noeud, std::vector<Mot*>& liste,
                                              const char* prefixe)
{
    const std::size_t avant = liste.size();
    // The walk gives each spelling from the node: the prefix that led there
    // goes in front (a word that would not fit is left out).
    const std::size_t lgPrefixe = prefixe != nullptr ? std::strlen(prefixe) : 0;
    niveau.Enumere(noeud, [&](const char* graphie, int longueur, int32_t enregistrement) {
        char sortie[Niveau12DeTRIE::kTailleGraphie];
        const std::size_t total = lgPrefixe + static_cast<std::size_t>(longueur);
        if (total >= sizeof sortie) return;
        if (lgPrefixe > 0) std::memcpy(sortie, prefixe, lgPrefixe);
        std::memcpy(sortie + lgPrefixe, graphie, static_cast<std::size_t>(longueur));
        sortie[total] = 0;
        Correspondance c;
        c.debut = sortie;
        c.finTrie = c.finTexte = sortie + total;
        c.finRequise = c.finTexte;
        c.sortie = sortie;
        c.longueurChemin = c.longueurSortie = static_cast<int>(total);
        Mot* m = ConstruisLecturesUsager(niveau, enregistrement, 0, c, 0, true);
        if (m != nullptr) liste.push_back(m);
    });
    return static_cast<int>(liste.size() - avant);
}
