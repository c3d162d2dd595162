// Recording the analyses of a sentence into its display record: the display
// item of every word, the ranking and pruning of the analyses, the merging
// of multi-token corrections and the choice of the analysis shown.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "dictionaries/AccordeAccentsRemplacement.h"
#include "engine/diagnostics/FiltreDetections.h"
#include "engine/diagnostics/ListeNoeudsFiltre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/Prefs.h"
#include "settings/PrefsEnMemoire.h"
#include "settings/TableInfoDetections.h"
#include "settings/_Reglages.h"

namespace {

// The word class the statistics give a category: 5 comparative adverbs, 1
// proper nouns, 2 nouns, 3 adjectives, 4 verbs, else 0.
int ClasseStatistique(std::uint16_t categorie)
{
    switch (categorie) {
        case 35:
        case 36: return 5;
        case 68: return 1;
        case 45: return 2;
        case 51:
        case 208: return 3;
        case 151:
        case 205: return 4;
        default: return 0;
    }
}

// The packed summary of a reading: its lexeme number, its negation and state
// bits, its category, its linked word and, when its lexeme allows it, its
// morphology (gender and number of a nominal, mood, tense and persons of a
// verb), laid out as the form description of the lexical stage reads it.
sInfoMot ResumeLecture(const Mot& mot)
{
    sInfoMot info;
    const std::int32_t noLexie = mot.DonneNoLexie();
    const std::uint32_t magnitude = static_cast<std::uint32_t>(noLexie < 0 ? -noLexie : noLexie) & 0x3FFFFF;
    info.mots[0] = magnitude | (noLexie < 0 ? 1u << 22 : 0u);
    if (mot.AIndicateurs(128)) info.mots[0] |= 1u << 26;
    const std::uint16_t categorie = mot.DonneCategorie();
    std::uint32_t m = static_cast<std::uint32_t>(categorie & 0xFF) << 21;
    if (mot.AEtatBit0()) m |= 1u << 0;
    if (mot.AEtatBit2()) m |= 1u << 1;
    if (mot.AEtatBit4()) m |= 1u << 2;
    if (mot.DonneAttributLexieD() == 0) {
        if (categorie >= 42 && categorie <= 150) {
            m |= (static_cast<std::uint32_t>(mot.DonneGenreCourant()) & 3u) << 3;
            m |= (static_cast<std::uint32_t>(mot.DonneNombreCourant()) & 3u) << 5;
        } else if (categorie == 151 || categorie == 205 || categorie == 206) {
            m |= (static_cast<std::uint32_t>(mot.DonneModesCourants()) & 0x7Fu) << 7;
            m |= (static_cast<std::uint32_t>(mot.DonneTempsCourants()) & 0xFu) << 14;
            m |= (static_cast<std::uint32_t>(mot.DonnePersonnesCourantes()) & 7u) << 18;
        }
    }
    if (mot.DonneMotLie() != nullptr) m |= 1u << 30;
    info.mots[1] = m;
    std::uint32_t r = 0;
    for (int i = 0; i < 7; ++i)
        if (mot.AIndicateurs(sInfoMot::kIndicateursRepetitions[i])) r |= 1u << i;
    r |= static_cast<std::uint32_t>(ClasseStatistique(categorie)) << sInfoMot::kDecalageClasse;
    info.mots[2] = r;
    return info;
}

// Indicators of a reading read by the recording.
constexpr std::uint64_t kIndicateurFusion = 256;
constexpr std::uint64_t kIndicateurGardeBlancs = 0x4000000;
constexpr std::uint64_t kIndicateurColle = 0x8000000;
// A word deleted by the correction (flag I) whose neighbour took its place:
// the word after it took its start (0x20000), the word before it its end
// (0x10000).
constexpr std::uint64_t kIndicateurSupprimeDevant = 0x20000;
constexpr std::uint64_t kIndicateurSupprimeApres = 0x10000;
// The word joined by a hyphen stays apart from the previous one.
constexpr std::uint64_t kIndicateurSepare = 0x80000000;

// The largest text length the 16-bit offsets of the display hold.
constexpr std::int32_t kLongueurTexteMax = 32767;

// The item at an article's first token is the word before it, whose
// correction reaches over the article's tokens [t0, t1).
bool ArticleSousCorrection(const Affiche* avant, std::int16_t t0, std::int16_t t1)
{
    const sCorrectionMot* c = avant != nullptr ? avant->DonneCorrection() : nullptr;
    return c != nullptr && c->monPremierJeton < t0 && c->monJetonFin >= t1;
}

// The first letter of a correction in lower case becomes a capital when the
// text's first token begins with one (an ASCII letter only: the first
// letter of a contraction).
void DonneCapitaleDuTexte(char* correction, const CellulePhrase& phrase, std::int16_t t0)
{
    const JetonPhrase& jeton = phrase.mesJetons[t0];
    if (jeton.longueurCopie <= 0 || correction[0] < 'a' || correction[0] > 'z') return;
    int casse = 0;
    DonneMinusculeEtCasse(phrase.monTexteJetons[jeton.debutCopie], &casse);
    if (casse == 1) correction[0] = static_cast<char>(correction[0] - 'a' + 'A');
}

// The blanks a reading proposes after it: its own count and kind, or the
// token's when the reading reads "as many as the token has" (3).
void BlancsProposes(const Mot* mot, const JetonPhrase& jeton, std::int16_t* blancs, std::uint8_t* sorte)
{
    const int n = mot != nullptr ? mot->DonneNombreEspaces() : 3;
    if (n >= 3) {
        *blancs = jeton.espacesApres;
        *sorte = static_cast<std::uint8_t>(jeton.DonneSorteEspace());
        return;
    }
    *blancs = static_cast<std::int16_t>(n);
    *sorte = static_cast<std::uint8_t>(n > 0 ? mot->DonneGenreEspace() : 0);
}

int SorteDeBlanc(char c)
{
    return c == static_cast<char>(0xCA) ? 1 : c == static_cast<char>(0x05) ? 2 : 0;
}

bool EstBlanc(char c)
{
    return ClasseCar(c) == kClasseBlanc;
}

char* CopieDansTas(Tas* tas, const char* texte, std::int32_t n)
{
    auto* copie = static_cast<char*>(tas->Alloue(static_cast<std::uint64_t>(n) + 1));
    if (n > 0) std::memcpy(copie, texte, static_cast<std::size_t>(n));
    copie[n] = '\0';
    return copie;
}

bool PoidsSuperieur(void* valeur, void* argument)
{
    return static_cast<sAnalyseEnregistree*>(valeur)->monPoids > static_cast<sAnalyseEnregistree*>(argument)->monPoids;
}

// First kind: no correction, or one whose blanks after differ.
bool PremiereSorte(const Affiche* a)
{
    const sCorrectionMot* c = a != nullptr ? a->DonneCorrection() : nullptr;
    return c == nullptr || (c->mesDrapeaux & sCorrectionMot::kBlancsApresDifferent) != 0;
}

bool AMessageNumero(const typMessageDetection* m, const int* numeros, int n)
{
    if (m == nullptr) return false;
    for (int k = 0; k < n; ++k)
        if (m->monNoMessage == numeros[k]) return true;
    return false;
}

bool AMessage(const Affiche* a, const int* numeros, int n)
{
    const Liste* l = a != nullptr ? a->DonneMessages() : nullptr;
    if (l == nullptr) return false;
    for (const Cellule* c = l->Debut; c != nullptr; c = c->suivant)
        if (AMessageNumero(static_cast<const typMessageDetection*>(c->donnee), numeros, n)) return true;
    return false;
}

// A spacing detection (kind 3 or 4 of the detections' table).
bool EstSorteEspacement(const typMessageDetection* m)
{
    if (m == nullptr || m->monNoMessage >= kNbTypesDetection) return false;
    const int sorte = TableInfoDetections[m->monNoMessage].maSorte;
    return sorte == 3 || sorte == 4;
}

// The tokens [premier, fin) of the item at a token (its word's span).
void EtendueItem(Affiche* const* items, std::int16_t nb, std::int16_t jeton, std::int16_t* premier, std::int16_t* fin)
{
    Affiche* a = items[jeton];
    std::int16_t d = jeton;
    std::int16_t f = static_cast<std::int16_t>(jeton + 1);
    while (d > 0 && items[d - 1] == a) --d;
    while (f < nb && items[f] == a) ++f;
    *premier = d;
    *fin = f;
}

// A word of a tree: a node's head word, the node and the node's record in
// the walk (its function and entry flags; the record of its governor is not
// kept).
struct MotDuNoeud {
    Mot* mot;
    SArbre* noeud;
    typLien lien;
};

// The words of a tree: every node's head word with its node.
void CollecteMots(SArbre* noeud, std::vector<MotDuNoeud>& mots, int profondeur, uint16_t fonction, uint16_t drapeaux)
{
    if (noeud == nullptr || profondeur > 512) return;
    if (noeud->DonneNoyau() != nullptr)
        mots.push_back(MotDuNoeud{noeud->DonneNoyau(), noeud, typLien{nullptr, noeud, fonction, drapeaux}});
    SArbre* porteur = noeud->DonneNoeudDesFils();
    if (porteur == nullptr) return;
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i)
        CollecteMots(f[i].monFils, mots, profondeur + 1, f[i].maFonction, f[i].mesDrapeaux);
}

// The setting filtreDesDetections of the corrector's settings store. A
// process without a store (the check program) has no corrector settings and
// shows every detection.
bool FiltreDesDetectionsActif()
{
    const Prefs* prefs = Prefs::DonneInstance();
    if (prefs == nullptr) return false;
    _Reglages reglages;
    prefs->CopieReglages(reglages);
    return reglages.general.filtreDesDetections != 0;
}

}  // namespace

sAnalyseEnregistree* Affichage::DonneEnregistrement(int position) const
{
    if (mesAnalyses == nullptr) return nullptr;
    int p = 0;
    for (Cellule* c = mesAnalyses->Debut; c != nullptr; c = c->suivant, ++p)
        if (p == position) return static_cast<sAnalyseEnregistree*>(c->donnee);
    return nullptr;
}

void Affichage::EnregistreAnalyse(SArbre* racine, std::int32_t partielle, Liste* detections, std::uint8_t poids)
{
    if (monTasAnalyse == nullptr || mesAnalyses == nullptr) PrepareAnalyse();
    Tas* tas = monTasAnalyse;
    // 1.
    auto* e = new (tas) sAnalyseEnregistree;
    e->monArbre = racine;
    e->mesAffiches = static_cast<Affiche**>(tas->Alloue(sizeof(Affiche*) * static_cast<std::uint64_t>(monNbJetons)));
    std::fill_n(e->mesAffiches, monNbJetons, nullptr);
    e->mesListeArbre1 = new (tas) Liste(tas);
    e->mesListeArbre2 = new (tas) Liste(tas);
    e->monPoids = poids;
    // The inspection spans of the tree (its discontinuities are not given).
    if (racine != nullptr) EvalueConditionsArbre(racine, tas, e->mesListeArbre2);
    // 2-3. The words in sentence order.
    std::int16_t marge = 0;
    std::vector<MotDuNoeud> mots;
    CollecteMots(racine, mots, 0, 0, 0);
    std::stable_sort(mots.begin(), mots.end(),
                     [](const auto& a, const auto& b) { return a.mot->DonneDebut() < b.mot->DonneDebut(); });
    // A coordination's head word is met twice, as the node's and as its
    // leaf's («venu , et»: the comma): the word is shown once, with its last
    // node, else its second item would undo its joining with the word
    // before it.
    std::size_t gardes = 0;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        std::size_t k = gardes;
        while (k > 0 && mots[k - 1].mot->DonneDebut() == mots[i].mot->DonneDebut() && mots[k - 1].mot != mots[i].mot)
            --k;
        if (k > 0 && mots[k - 1].mot == mots[i].mot)
            mots[k - 1] = mots[i];
        else
            mots[gardes++] = mots[i];
    }
    mots.resize(gardes);
    // The statistics of the tree for the detection filter, once before the
    // walk; the list frees its entries when the recording leaves, also on an
    // exception.
    ListeNoeudsFiltre filtre;
    ListeNoeudsFiltre* filtreActif = nullptr;
    if (racine != nullptr && FiltreDesDetectionsActif()) {
        CalculeStatistiquesArbre(racine, &filtre, maPhrase, &poids);
        filtreActif = &filtre;
    }
    monMotPrecedent = nullptr;
    for (MotDuNoeud& m : mots) TraiteMotAnalyse(m.mot, m.noeud, partielle == 0, e, &marge, &m.lien, filtreActif);
    // 4.
    e->mesMessagesArbre = detections;
    bool complet = monNbJetons > 0;
    for (std::int16_t i = 0; i < monNbJetons; ++i) complet = complet && e->mesAffiches[i] != nullptr;
    if (complet) InsereAnalyse(e);
    // 5.
    maMargeCorrections = std::max(maMargeCorrections, marge);
    if (partielle != 0) mesEtats |= kAnalysePartielle;
}

int Affichage::CompareTexte(const sCorrectionMot& c, bool* espacementSeul) const
{
    *espacementSeul = false;
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr) return 0x100;
    const JetonPhrase* jetons = maPhrase->mesJetons;
    const char* texte = maPhrase->monTexteJetons;
    int drapeaux = 0;
    bool compteDifferent = false;
    bool sorteDifferente = false;
    std::int32_t p = 0;
    for (std::int16_t t = c.monPremierJeton; t < c.monJetonFin; ++t) {
        const JetonPhrase& j = jetons[t];
        if (p + j.longueurCopie > c.maLongueur ||
            std::memcmp(c.monTexte + p, texte + j.debutCopie, static_cast<std::size_t>(j.longueurCopie)) != 0)
            return 0x100;
        p += j.longueurCopie;
        if (t + 1 == c.monJetonFin) break;
        // Between two tokens: the correction's blanks at that place.
        if (j.espacesApres > 0 || jetons[t + 1].longueurCopie > 0) {
            std::int32_t n = 0;
            bool autreSorte = false;
            while (p + n < c.maLongueur && EstBlanc(c.monTexte[p + n])) {
                if (SorteDeBlanc(c.monTexte[p + n]) != j.DonneSorteEspace()) autreSorte = true;
                ++n;
            }
            if (n != j.espacesApres) {
                drapeaux |= sCorrectionMot::kBlancsInternesDifferent;
                compteDifferent = true;
            } else if (autreSorte) {
                drapeaux |= sCorrectionMot::kBlancsInternesDifferent;
                sorteDifferente = true;
            }
            p += n;
        }
    }
    if (p != c.maLongueur) return 0x100;
    const JetonPhrase& dernier = jetons[c.monJetonFin - 1];
    if (c.mesBlancs != dernier.espacesApres) {
        drapeaux |= sCorrectionMot::kBlancsApresDifferent;
        compteDifferent = true;
    } else if (c.mesBlancs > 0 && c.monEspacement != dernier.DonneSorteEspace()) {
        drapeaux |= sCorrectionMot::kBlancsApresDifferent;
        sorteDifferente = true;
    }
    if ((c.mesDrapeaux & sCorrectionMot::kColle) != 0 && c.monPremierJeton > 0) {
        const JetonPhrase& avant = jetons[c.monPremierJeton - 1];
        if (c.mesBlancsAvant != avant.espacesApres) {
            drapeaux |= sCorrectionMot::kBlancsApresDifferent;
            compteDifferent = true;
        } else if (c.mesBlancsAvant > 0 && c.monEspacementAvant != avant.DonneSorteEspace()) {
            drapeaux |= sCorrectionMot::kBlancsApresDifferent;
            sorteDifferente = true;
        }
    }
    *espacementSeul = sorteDifferente && !compteDifferent;
    return drapeaux;
}

void Affichage::TraiteMotAnalyse(Mot* mot, SArbre* noeud, bool complete, sAnalyseEnregistree* e, std::int16_t* marge,
                                 const typLien* lien, ListeNoeudsFiltre* filtre)
{
    if (mot == nullptr || maPhrase == nullptr || maPhrase->mesJetons == nullptr) return;
    const std::int32_t d = mot->DonneDebut();
    const std::int32_t f = mot->DonneFin();
    if (d < 0 || f <= d || f > monNbJetons) return;
    // A deleted word's tokens are its neighbour's, which carries its
    // detections and the correction without it: the word is not shown on
    // its own, over them.
    if (mot->EstMarqueI() &&
        (mot->AIndicateurs(kIndicateurSupprimeDevant) || mot->AIndicateurs(kIndicateurSupprimeApres)))
        return;
    const auto t0 = static_cast<std::int16_t>(d);
    const auto t1 = static_cast<std::int16_t>(f);
    Tas* tas = monTasAnalyse;
    // 1. The written form of a number unknown to the lexicon.
    if (const std::int32_t numero = mot->DonneNoLexie();
        monCtrl != nullptr && (numero < 0 || numero > 999999) && mot->DonneForme() != nullptr)
        monCtrl->NoteGraphie(numero, mot->DonneForme());
    // 2. The word's messages, marked as coming from a partial analysis when
    // it is one.
    Liste* messages = mot->DonneMessagesDetections(tas, !complete, nullptr);
    if (messages != nullptr && messages->Grandeur == 0) messages = nullptr;
    // The host may give a word a sense of its own: nothing is reported on
    // it then (asked with the word's text as written).
    if (messages != nullptr && monCorrecteur != nullptr && monCorrecteur->DonneTexteur() != nullptr) {
        char* texte = maPhrase->CopieTexteEntreJetons(t0, t1);
        const std::string ecrit(texte);
        delete[] texte;
        if (!monCorrecteur->DonneTexteur()->MotEstSignalable(ecrit)) messages = nullptr;
    }
    // A word the analysis removes (a word written twice) whose tokens the
    // word before it took, with its detection: it is not shown over them,
    // unless it has messages of its own.
    if (messages == nullptr && mot->EstASupprimer() && e->mesAffiches[d] != nullptr) return;
    // An article that a contraction absorbs («à le» written «au»: mark I)
    // lies under the contraction's correction, which covers its tokens and
    // writes the one word over both; shown on its own, it would cut that
    // correction back to the preposition («au le») and write the
    // contraction a second time. Its messages join the contraction's (one
    // equal to a message already there is left out).
    if (mot->EstMarqueI() && ArticleSousCorrection(e->mesAffiches[d], t0, t1)) {
        Liste* contraction = e->mesAffiches[d]->DonneMessages();
        for (const Cellule* m = messages != nullptr && contraction != nullptr ? messages->Debut : nullptr; m != nullptr;
             m = m->suivant) {
            const auto* message = static_cast<const typMessageDetection*>(m->donnee);
            bool present = false;
            for (const Cellule* c = contraction->Debut; c != nullptr && !present; c = c->suivant)
                present = MessagesEgaux(static_cast<const typMessageDetection*>(c->donnee), message);
            if (!present) contraction->AjouteFin(m->donnee);
        }
        return;
    }
    // 3-4. The alert-condition test keeps every message; with the detection
    // filter on, the node's messages go when the filter does not keep them.
    if (messages != nullptr && filtre != nullptr && noeud != nullptr) {
        const FiltreDetectionsNoeud retient =
            monFiltreDetections != nullptr ? monFiltreDetections : DetectionsDuNoeudSontRetenues;
        if (!retient(noeud, lien, messages, filtre)) messages = nullptr;
    }
    Affiche* item = nullptr;
    AfficheErr* err = nullptr;
    if (messages != nullptr) {
        err = new (tas) AfficheErr;
        err->mesMessages = messages;
        item = err;
    } else {
        item = new (tas) Affiche;
    }
    e->mesAffiches[t0] = item;
    item->monInfo = ResumeLecture(*mot);
    item->maDefinition = reinterpret_cast<const void*>(std::uintptr_t{1});
    // 5.
    const bool colle = monMotPrecedent != nullptr && mot->AIndicateurs(kIndicateurColle);
    const bool gardeBlancs = mot->AIndicateurs(kIndicateurGardeBlancs);
    Mot* precedent = monMotPrecedent;
    monMotPrecedent = mot;
    // 6. A correction for a word with messages whose reading has a new
    // spelling or is glued to the previous word.
    if (err != nullptr && (mot->EstModifie() || colle) && mot->DonneForme() != nullptr) {
        const JetonPhrase* jetons = maPhrase->mesJetons;
        auto* c = new (tas) sCorrectionMot;
        const auto n = static_cast<std::int32_t>(std::strlen(mot->DonneForme()));
        c->monTexte = CopieDansTas(tas, mot->DonneForme(), n);
        // A contraction is written over its preposition and its article:
        // it starts with the preposition's capital, which its form does not
        // carry («À le bout» becomes «Au bout»).
        if (mot->EstMarqueA() && t1 - t0 > 1 && n > 0 && c->monTexte != nullptr)
            DonneCapitaleDuTexte(c->monTexte, *maPhrase, t0);
        c->maLongueur = static_cast<std::int16_t>(std::min(n, kLongueurTexteMax));
        c->monPremierJeton = t0;
        c->monJetonFin = t1;
        BlancsProposes(mot, jetons[t1 - 1], &c->mesBlancs, &c->monEspacement);
        if (colle && t0 > 0) {
            BlancsProposes(precedent, jetons[t0 - 1], &c->mesBlancsAvant, &c->monEspacementAvant);
            c->mesDrapeaux |= sCorrectionMot::kColle;
        }
        if (gardeBlancs) c->mesDrapeaux |= sCorrectionMot::kGardeBlancs;
        // 7. A writer who leaves capitals unaccented: the correction's
        // capitals lose their accents as the replaced text's do.
        const bool accorde = DonnePrefsEnVigueur().mesReglages.majuscules.tolererMajusculesNonAccentuees != 0 &&
                             AccordeAccentsRemplacement(c->monTexte, c->maLongueur, t0, t1, *maPhrase);
        // 8. The same text, spacing included: no correction and no messages;
        // once the accents agree, no error message (kind 2) of the word.
        bool espacementSeul = false;
        const int difference = CompareTexte(*c, &espacementSeul);
        if (difference == 0 && accorde) {
            for (Cellule* m = messages->Debut; m != nullptr;) {
                Cellule* suivante = m->suivant;
                if (static_cast<const typMessageDetection*>(m->donnee)->maGravite == 2) messages->Enleve(m->donnee);
                m = suivante;
            }
            if (messages->Grandeur == 0) err->mesMessages = nullptr;
        } else if (difference == 0) {
            err->mesMessages = nullptr;
        } else {
            // 9. The extra bytes the correction adds; a correction that
            // would take the text past what its 16-bit offsets hold is not
            // made (the messages stay).
            const std::int32_t origine = DonneLongueurJetons(t0, t1);
            const std::int32_t total = DonneLongueurJetons(0, monNbJetons);
            const std::int32_t extra = n + c->mesBlancs - origine;
            if (n <= kLongueurTexteMax && total + *marge + std::max(extra, 0) + 8 <= kLongueurTexteMax) {
                c->mesDrapeaux = static_cast<std::int16_t>(c->mesDrapeaux | (difference & 0x03));
                if (AjouteBlancApresPonctuation(*c)) c->mesDrapeaux |= sCorrectionMot::kBlancAjoute;
                err->maCorrection = c;
                if (extra > 0) *marge = static_cast<std::int16_t>(*marge + extra);
            }
        }
    }
    // 10.
    for (std::int16_t t = static_cast<std::int16_t>(t0 + 1); t < t1; ++t) e->mesAffiches[t] = item;
    // 11-12. Joining with the previous word.
    if (t0 == 0) return;
    Affiche* avant = e->mesAffiches[t0 - 1];
    const JetonPhrase* jetons = maPhrase->mesJetons;
    bool fusion = false;
    if (sCorrectionMot* correction = item->DonneCorrection(); correction != nullptr && avant != nullptr) {
        static constexpr int kTraitUnion[] = {306, 307, 308, 477};
        static constexpr int kApostrophe[] = {299, 301, 302};
        const char premierTexte = jetons[t0].longueurCopie > 0 ? maPhrase->monTexteJetons[jetons[t0].debutCopie] : '\0';
        const char premierCorrige = correction->maLongueur > 0 ? correction->monTexte[0] : '\0';
        if (jetons[t0].longueurCopie == 0) {
            // An empty token joins a corrected previous word only.
            fusion = avant->DonneCorrection() != nullptr;
        } else if (AMessage(item, kTraitUnion, 4) &&
                   (EstTiretMacRoman(premierTexte) || EstTiretMacRoman(premierCorrige))) {
            JointTraitUnion(e, t0, mot, marge);
            fusion = true;
        } else if ((correction->mesDrapeaux & sCorrectionMot::kBlancsApresDifferent) == 0 &&
                   avant->DonneCorrection() != nullptr && !avant->EstFusionne() && AMessage(avant, kApostrophe, 3)) {
            // The previous word's elision is this word's correction: its
            // message goes, with its spacing messages.
            Liste* l = avant->DonneMessages();
            for (Cellule* m = l->Debut; m != nullptr; m = m->suivant) {
                const auto* message = static_cast<typMessageDetection*>(m->donnee);
                if (AMessageNumero(message, kApostrophe, 3)) {
                    l->Enleve(m->donnee);
                    break;
                }
            }
            for (Cellule* m = l->Debut; m != nullptr;) {
                Cellule* suivante = m->suivant;
                if (EstSorteEspacement(static_cast<typMessageDetection*>(m->donnee))) l->Enleve(m->donnee);
                m = suivante;
            }
            fusion = true;
        }
    }
    if (!fusion && avant != nullptr && mot->AIndicateurs(kIndicateurFusion)) fusion = true;
    // A word glued to the previous one by a spacing correction joins it.
    if (!fusion && avant != nullptr && colle && item->DonneCorrection() != nullptr && !avant->EstFusionne()) {
        JointMotColle(e, t0, precedent, marge);
        fusion = true;
    }
    if (fusion) {
        std::int16_t premier = 0;
        std::int16_t fin = 0;
        EtendueItem(e->mesAffiches, monNbJetons, static_cast<std::int16_t>(t0 - 1), &premier, &fin);
        FusionneMots(e, premier, static_cast<std::int16_t>(t1 - 1), tas);
    }
}

bool Affichage::AjouteBlancApresPonctuation(const sCorrectionMot& c) const
{
    const std::int16_t t1 = c.monJetonFin;
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr || c.mesBlancs != 1 || c.maLongueur <= 0 ||
        c.monTexte == nullptr || t1 <= 0 || t1 >= maPhrase->monNbJetons)
        return false;
    const JetonPhrase& dernier = maPhrase->mesJetons[t1 - 1];
    const JetonPhrase& suivant = maPhrase->mesJetons[t1];
    if (dernier.espacesApres != 0 || dernier.longueurCopie <= 0 || suivant.longueurCopie <= 0) return false;
    const auto ponctuation = [](char x) {
        const int classe = ClasseCar(x);
        return classe == kClassePonctuation || classe == kClasseFinPhrase;
    };
    const char* texte = maPhrase->monTexteJetons;
    return ponctuation(texte[dernier.debutCopie + dernier.longueurCopie - 1]) &&
           ClasseCar(texte[suivant.debutCopie]) <= kClasseChiffre && ponctuation(c.monTexte[c.maLongueur - 1]);
}

sCorrectionMot* Affichage::CorrectionDuMotPrecedent(sAnalyseEnregistree* e, std::int16_t t0, std::int32_t* ancien)
{
    Tas* tas = monTasAnalyse;
    Affiche* avant = e->mesAffiches[t0 - 1];
    sCorrectionMot* c = avant->DonneCorrection();
    if (c != nullptr) {
        *ancien = c->mesBlancs;
        return c;
    }
    // A correction made of the previous word's own text, so that the
    // joined word can say how it is separated from it.
    std::int16_t premier = 0;
    std::int16_t fin = 0;
    EtendueItem(e->mesAffiches, monNbJetons, static_cast<std::int16_t>(t0 - 1), &premier, &fin);
    auto* err = new (tas) AfficheErr;
    err->maDefinition = avant->maDefinition;
    err->monInfo = avant->monInfo;
    err->mesMots = avant->mesMots;
    err->monNbMotsFusionnes = avant->monNbMotsFusionnes;
    err->mesMessages = avant->DonneMessages();
    std::int32_t longueur = 0;
    char* texte = DonneTexteJetons(premier, static_cast<std::int16_t>(t0 - 1), &longueur, nullptr, -1, tas);
    c = new (tas) sCorrectionMot;
    c->monTexte = texte != nullptr ? texte : CopieDansTas(tas, "", 0);
    c->maLongueur = static_cast<std::int16_t>(longueur);
    c->monPremierJeton = premier;
    c->monJetonFin = t0;
    err->maCorrection = c;
    *ancien = maPhrase->mesJetons[t0 - 1].espacesApres;
    for (std::int16_t t = premier; t < t0; ++t) e->mesAffiches[t] = err;
    return c;
}

void Affichage::JointTraitUnion(sAnalyseEnregistree* e, std::int16_t t0, const Mot* mot, std::int16_t* marge)
{
    std::int32_t ancien = 0;
    sCorrectionMot* c = CorrectionDuMotPrecedent(e, t0, &ancien);
    c->monEspacement = 0;
    c->mesBlancs = !mot->AEtatBit4() && !mot->AIndicateurs(kIndicateurSepare) ? 1 : 0;
    if (const std::int32_t croissance = c->mesBlancs - ancien; croissance > 0)
        *marge = static_cast<std::int16_t>(*marge + croissance);
}

void Affichage::JointMotColle(sAnalyseEnregistree* e, std::int16_t t0, const Mot* precedent, std::int16_t* marge)
{
    std::int32_t ancien = 0;
    sCorrectionMot* c = CorrectionDuMotPrecedent(e, t0, &ancien);
    BlancsProposes(precedent, maPhrase->mesJetons[t0 - 1], &c->mesBlancs, &c->monEspacement);
    if (const std::int32_t croissance = c->mesBlancs - ancien; croissance > 0)
        *marge = static_cast<std::int16_t>(*marge + croissance);
}

void Affichage::InsereAnalyse(sAnalyseEnregistree* e)
{
    if (mesAnalyses == nullptr || e == nullptr) return;
    const auto* dernier =
        mesAnalyses->Fin != nullptr ? static_cast<sAnalyseEnregistree*>(mesAnalyses->Fin->donnee) : nullptr;
    if (dernier != nullptr && e->monPoids <= dernier->monPoids) {
        // As heavy as the last: its place is the end, found without a walk.
        if (e->monPoids == dernier->monPoids)
            mesAnalyses->AjouteFin(e);
        else
            mesAnalyses->InsereSelon(e, PoidsSuperieur, e);
        return;
    }
    mesAnalyses->AjouteFin(e);
    ElagueAnalyses();
}

void Affichage::ElagueAnalyses()
{
    if (mesAnalyses == nullptr || mesAnalyses->Fin == nullptr) return;
    const int meilleur = static_cast<sAnalyseEnregistree*>(mesAnalyses->Fin->donnee)->monPoids;
    const int seuil = meilleur < 12 ? 0 : meilleur - 12;
    while (mesAnalyses->Debut != nullptr &&
           static_cast<sAnalyseEnregistree*>(mesAnalyses->Debut->donnee)->monPoids < seuil)
        mesAnalyses->EnlevePremier();
}

void Affichage::FusionneMots(sAnalyseEnregistree* e, std::int16_t premier, std::int16_t dernier, Tas* tas)
{
    if (e == nullptr || premier < 0 || dernier >= monNbJetons || premier >= dernier || maPhrase == nullptr) return;
    const JetonPhrase* jetons = maPhrase->mesJetons;
    // The distinct items of the range, each with its tokens.
    struct Partie {
        Affiche* item;
        std::int16_t debut;
        std::int16_t fin;
    };
    std::vector<Partie> parties;
    for (std::int16_t t = premier; t <= dernier; ++t) {
        if (!parties.empty() && parties.back().item == e->mesAffiches[t]) {
            parties.back().fin = static_cast<std::int16_t>(t + 1);
            continue;
        }
        parties.push_back({e->mesAffiches[t], t, static_cast<std::int16_t>(t + 1)});
    }
    if (parties.size() < 2) return;
    // The merged text: each part's correction or its tokens, with the blanks
    // after every part but the last.
    std::vector<char> texte;
    std::vector<sMotAffiche> mots;
    bool avecCorrection = false;
    bool tousBlancs = true;
    const sCorrectionMot* derniereCorrection = nullptr;
    for (std::size_t k = 0; k < parties.size(); ++k) {
        const Partie& p = parties[k];
        const sCorrectionMot* c = p.item != nullptr ? p.item->DonneCorrection() : nullptr;
        const std::size_t debutPiece = texte.size();
        const std::int32_t longueurOrig = DonneLongueurJetons(p.debut, p.fin);
        int blancs = 0;
        int sorte = 0;
        if (c != nullptr) {
            avecCorrection = true;
            derniereCorrection = c;
            if ((c->mesDrapeaux & (sCorrectionMot::kBlancsApresDifferent | sCorrectionMot::kBlancsInternesDifferent)) ==
                0)
                tousBlancs = false;
            texte.insert(texte.end(), c->monTexte, c->monTexte + c->maLongueur);
            blancs = c->mesBlancs;
            sorte = c->monEspacement;
        } else {
            for (std::int16_t t = p.debut; t < p.fin; ++t) {
                const JetonPhrase& j = jetons[t];
                texte.insert(texte.end(), maPhrase->monTexteJetons + j.debutCopie,
                             maPhrase->monTexteJetons + j.debutCopie + j.longueurCopie);
                if (t + 1 < p.fin)
                    texte.insert(texte.end(), j.espacesApres, Affichage::BlancDeSorte(j.DonneSorteEspace()));
            }
            blancs = jetons[p.fin - 1].espacesApres;
            sorte = jetons[p.fin - 1].DonneSorteEspace();
        }
        const std::size_t finPiece = texte.size();
        if (k + 1 < parties.size())
            texte.insert(texte.end(), static_cast<std::size_t>(blancs), Affichage::BlancDeSorte(sorte));
        if (p.item != nullptr && p.item->EstFusionne()) {
            mots.insert(mots.end(), p.item->mesMots, p.item->mesMots + p.item->monNbMotsFusionnes);
        } else {
            sMotAffiche m;
            m.monTexte = CopieDansTas(tas, texte.data() + debutPiece, static_cast<std::int32_t>(finPiece - debutPiece));
            m.maDefinition = p.item != nullptr ? p.item->maDefinition : nullptr;
            if (p.item != nullptr) m.monInfo = p.item->monInfo;
            m.monPremierJeton = p.debut;
            m.monJetonFin = p.fin;
            m.maLongueurOrig = static_cast<std::int16_t>(longueurOrig);
            m.maLongueurCorr = static_cast<std::int16_t>(c != nullptr ? c->maLongueur + c->mesBlancs : longueurOrig);
            mots.push_back(m);
        }
    }
    // The messages: those of the first part that has some, then the later
    // parts' appended.
    Liste* messages = nullptr;
    for (const Partie& p : parties) {
        Liste* l = p.item != nullptr ? p.item->DonneMessages() : nullptr;
        if (l == nullptr || l->Grandeur == 0) continue;
        if (messages == nullptr) messages = new (tas) Liste(tas);
        messages->AjouteFin(*l);
    }
    Affiche* fusion = nullptr;
    if (messages != nullptr || avecCorrection) {
        auto* err = new (tas) AfficheErr;
        err->mesMessages = messages;
        if (avecCorrection) {
            auto* c = new (tas) sCorrectionMot;
            c->monTexte = CopieDansTas(tas, texte.data(), static_cast<std::int32_t>(texte.size()));
            c->maLongueur = static_cast<std::int16_t>(texte.size());
            c->monPremierJeton = premier;
            c->monJetonFin = static_cast<std::int16_t>(dernier + 1);
            const Partie& fin = parties.back();
            const sCorrectionMot* cf = fin.item != nullptr ? fin.item->DonneCorrection() : nullptr;
            c->mesBlancs = cf != nullptr ? cf->mesBlancs : jetons[dernier].espacesApres;
            c->monEspacement =
                static_cast<std::uint8_t>(cf != nullptr ? cf->monEspacement : jetons[dernier].DonneSorteEspace());
            c->mesBlancsAvant = derniereCorrection->mesBlancsAvant;
            c->monEspacementAvant = derniereCorrection->monEspacementAvant;
            std::int16_t drapeaux =
                derniereCorrection->mesDrapeaux &
                (sCorrectionMot::kColle | sCorrectionMot::kGardeBlancs | sCorrectionMot::kBlancAjoute);
            if (tousBlancs) {
                drapeaux |= sCorrectionMot::kBlancsInternesDifferent;
                if (cf != nullptr && (cf->mesDrapeaux & sCorrectionMot::kBlancsApresDifferent) != 0)
                    drapeaux |= sCorrectionMot::kBlancsApresDifferent;
            }
            c->mesDrapeaux = drapeaux;
            err->maCorrection = c;
        }
        fusion = err;
    } else {
        fusion = new (tas) Affiche;
    }
    fusion->maDefinition = nullptr;
    fusion->monNbMotsFusionnes = static_cast<std::int32_t>(mots.size());
    fusion->mesMots = static_cast<sMotAffiche*>(tas->Alloue(sizeof(sMotAffiche) * mots.size()));
    std::copy(mots.begin(), mots.end(), fusion->mesMots);
    for (std::int16_t t = premier; t <= dernier; ++t) e->mesAffiches[t] = fusion;
}

void Affichage::FusionneCorrections()
{
    if ((mesEtats & kAnalyseComplete) == 0 || mesAnalyses == nullptr || mesAnalyses->Grandeur == 0) return;
    std::vector<sAnalyseEnregistree*> enregistrements;
    for (Cellule* c = mesAnalyses->Debut; c != nullptr; c = c->suivant)
        enregistrements.push_back(static_cast<sAnalyseEnregistree*>(c->donnee));
    // The correction span of the item at a token (its word's span without
    // correction).
    auto etendue = [&](sAnalyseEnregistree* e, std::int16_t t, bool correction, std::int16_t* d, std::int16_t* f) {
        const sCorrectionMot* c = correction ? e->mesAffiches[t]->DonneCorrection() : nullptr;
        if (c != nullptr) {
            *d = c->monPremierJeton;
            *f = c->monJetonFin;
        } else {
            EtendueItem(e->mesAffiches, monNbJetons, t, d, f);
        }
    };
    for (std::int16_t i = 0; i < monNbJetons;) {
        std::int16_t d0 = 0;
        std::int16_t f0 = 0;
        etendue(enregistrements[0], i, true, &d0, &f0);
        bool accord = true;
        for (sAnalyseEnregistree* e : enregistrements) {
            std::int16_t d = 0;
            std::int16_t f = 0;
            etendue(e, i, true, &d, &f);
            accord = accord && d == d0 && f == f0;
        }
        if (accord) {
            ++i;
            continue;
        }
        std::int16_t bas = i;
        std::int16_t haut = static_cast<std::int16_t>(i + 1);
        for (bool grandit = true; grandit;) {
            grandit = false;
            for (sAnalyseEnregistree* e : enregistrements) {
                for (std::int16_t t = bas; t < haut; ++t) {
                    std::int16_t d = 0;
                    std::int16_t f = 0;
                    etendue(e, t, false, &d, &f);
                    if (d < bas || f > haut) {
                        bas = std::min(bas, d);
                        haut = std::max(haut, f);
                        grandit = true;
                    }
                }
            }
        }
        if (haut - bas > 1)
            for (sAnalyseEnregistree* e : enregistrements)
                FusionneMots(e, bas, static_cast<std::int16_t>(haut - 1), monTasAnalyse);
        i = haut;
    }
}

bool Affichage::MotDiscriminant(std::int16_t jeton) const
{
    if (mesAnalyses == nullptr || jeton < 0 || jeton >= monNbJetons) return false;
    bool premiere = false;
    bool seconde = false;
    for (Cellule* c = mesAnalyses->Debut; c != nullptr; c = c->suivant) {
        const auto* e = static_cast<sAnalyseEnregistree*>(c->donnee);
        if (PremiereSorte(e->mesAffiches[jeton]))
            premiere = true;
        else
            seconde = true;
    }
    return premiere && seconde;
}

void Affichage::ChoisitMeilleureAnalyse()
{
    monAnalyseCourante = 0;
    if (mesAnalyses == nullptr || mesAnalyses->Grandeur == 0) return;
    std::vector<sAnalyseEnregistree*> enregistrements;
    for (Cellule* c = mesAnalyses->Debut; c != nullptr; c = c->suivant)
        enregistrements.push_back(static_cast<sAnalyseEnregistree*>(c->donnee));
    const auto n = static_cast<int>(enregistrements.size());
    if (n == 1) {
        enregistrements[0]->monPoids = 1;
        return;
    }
    std::vector<std::int16_t> discriminants;
    for (std::int16_t t = 0; t < monNbJetons; ++t)
        if (MotDiscriminant(t)) discriminants.push_back(t);
    auto compte = [&](const sAnalyseEnregistree* e) {
        int k = 0;
        for (const std::int16_t t : discriminants) k += PremiereSorte(e->mesAffiches[t]) ? 1 : 0;
        return k;
    };
    // The best weight is the default; from the weakest, only a strictly
    // larger count of uncorrected discriminating words takes over.
    int choix = n - 1;
    int meilleur = compte(enregistrements[static_cast<std::size_t>(n - 1)]);
    for (int p = 0; p < n - 1; ++p) {
        const int k = compte(enregistrements[static_cast<std::size_t>(p)]);
        if (k > meilleur) {
            meilleur = k;
            choix = p;
        }
    }
    monAnalyseCourante = static_cast<std::int16_t>(n - 1 - choix);
    const sAnalyseEnregistree* choisie = enregistrements[static_cast<std::size_t>(choix)];
    for (sAnalyseEnregistree* e : enregistrements) {
        bool retenue = true;
        for (const std::int16_t t : discriminants)
            retenue = retenue && PremiereSorte(e->mesAffiches[t]) == PremiereSorte(choisie->mesAffiches[t]);
        e->monPoids = retenue ? 1 : 0;
    }
}
