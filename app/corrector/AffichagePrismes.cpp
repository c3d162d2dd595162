// The prisms of a shown sentence: under which prisms each underline is
// classed and its counts into the statistics, the ranges of the selected
// prism (to highlight them and step through them), the repetitions across
// the neighbouring sentences and the filter entries of a detection.

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/sRepetitionsMot.h"
#include "app/corrector/sStats.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "dictionaries/EtymologieMots.h"
#include "dictionaries/FamillesMots.h"
#include "engine/parse/TableInfoPrismes.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "platform/sys/Journal.h"
#include "settings/Prefs.h"
#include "settings/PrefsEnMemoire.h"
#include "settings/TableInfoDetections.h"

namespace {

constexpr std::uint16_t kPrismeDetections = 70;
// The bounds double as table origins: errors run from 72 to 126 and alerts from 127 to 162, and
// CompteDansTable indexes by the distance from the first of them. Moving a bound shifts the
// meaning of the counts.
constexpr std::uint16_t kPrismeErreurs = 72;
constexpr std::uint16_t kDernierPrismeErreur = 126;
constexpr std::uint16_t kPrismeAlertes = 127;
constexpr std::uint16_t kPrismeMarque = 162;
constexpr std::uint16_t kPrismeRepetitions = 172;
constexpr std::uint16_t kPrismePhraseLongue = 173;
constexpr std::uint16_t kPrismeRecherche = 330;
constexpr std::uint16_t kPrismeMotsChoisis = 209;
constexpr std::uint16_t kPrismeLanguesChoisies = 210;
constexpr std::uint16_t kDernierPrisme = 331;
// The level of P_Erreurs and P_Alertes, and of the classes below them.
constexpr int kNiveauDetections = 2;
constexpr int kNiveauClasse = 3;
// A prism whose flags have it needs its setting.
constexpr std::uint16_t kPrismeAvecReglage = 0x20;
// A heading prism: nothing of its own to highlight.
constexpr std::uint16_t kPrismeTitre = 0x01;
// The token mark of a passage inside double quotations.
constexpr std::uint8_t kJetonCite = 0x40;

// The casts matter: where char is signed, a byte of 0xCA reads as a negative value and would never
// equal the plain integer 0xCA.
bool EstBlancFinal(char c)
{
    return c == ' ' || c == static_cast<char>(0x05) || c == static_cast<char>(0xCA);
}

// An unknown prism has level 0, which ends both the climb to the ancestors and the scan of the
// descendants.
int Niveau(std::uint16_t p)
{
    const InfoPrisme* info = DonneInfoPrisme(p);
    return info != nullptr ? info->niveau : 0;
}

std::uint16_t Drapeaux(std::uint16_t p)
{
    const InfoPrisme* info = DonneInfoPrisme(p);
    return info != nullptr ? info->drapeaux : 0;
}

// The argument is ignored because the flagged prisms share this one setting.
bool ReglagePrismeActif(std::uint16_t /*p*/)
{
    // The prisms of flag 0x20 are the spelling-reform views: their setting
    // is the choice of the reformed spelling.
    return DonnePrefsEnVigueur().mesReglages.rectification.choixRectificationOrthographe != 0;
}

// The number is checked against the table size before it is used as an index.
bool EstTypographique(const typMessageDetection* m)
{
    return m->monNoMessage < kNbTypesDetection && TableInfoDetections[m->monNoMessage].monDrapeauTypo;
}

// Adds p and its ancestors down to the level of the detections.
void AjouteAvecAncetres(std::set<std::uint16_t>& ensemble, std::uint16_t p)
{
    // The climb ends at a prism without parent or at one above the detections. As the target is a
    // set, two messages with a common ancestor enter that ancestor once.
    for (std::uint16_t q = p; q != 0 && Niveau(q) >= kNiveauDetections; q = DonnePrismeParent(q)) ensemble.insert(q);
}

// One count into a per-class table whose range is [premier, dernier]; a
// prism outside it is not counted there, and the log names it.
void CompteDansTable(std::int32_t* table, std::uint16_t premier, std::uint16_t dernier, std::uint16_t p,
                     const char* nom)
{
    if (p < premier || p > dernier) {
        plat::JournalF("statistiques", "prisme %u hors de la table %s", static_cast<unsigned>(p), nom);
        return;
    }
    // Prism 130 in the alerts table, which starts at 127, goes to index 3.
    ++table[p - premier];
}

// The start goes to the high 16 bits and the end to the low 16: 3 and 10 give 0x0003000A. Both
// must lie between 0 and 65535, or the end would spill into the start.
std::int32_t Empaquete(std::int32_t debut, std::int32_t fin)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(debut) << 16 | static_cast<std::uint32_t>(fin));
}

std::int32_t DebutPlage(std::int32_t plage)
{
    // The shift is done unsigned so that a start of 32768 or more does not come back negative.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(plage) >> 16);
}

std::int32_t FinPlage(std::int32_t plage)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(plage) & 0xFFFF);
}

// One reading of a shown sentence with its token span.
struct sLecture {
    // The span is inclusive at both ends. In a merged item several readings have their own spans
    // but share finMot, which lets a search step over the whole item.
    sInfoMot info;
    std::int16_t premier = 0;
    std::int16_t dernier = 0;
    // The last token of the word that holds the reading.
    std::int16_t finMot = 0;
};

// The readings of the words of the sentence, in token order: each word in
// the analysis it shows (its applied one when corrected).
std::vector<sLecture> Lectures(const Affichage& a)
{
    std::vector<sLecture> lectures;
    // Callers see a sentence that cannot be shown as one without words, and need no test of their
    // own.
    if (!a.EstAffichable()) return lectures;
    for (std::int16_t t = 0; t < a.monNbJetons;) {
        const std::int16_t analyse = a.DonneAnalyseDuMot(t, nullptr);
        std::int16_t premier = t;
        std::int16_t dernier = t;
        a.DonnePlageMot(t, premier, dernier, analyse);
        // Guarantees that the walk moves forward by at least one token even when the range found
        // ends before t.
        if (dernier < t) dernier = t;
        const Affiche* item = a.DonneAffiche(analyse, t);
        if (item != nullptr) {
            if (item->EstFusionne()) {
                for (std::int32_t i = 0; i < item->monNbMotsFusionnes; ++i) {
                    const sMotAffiche& m = item->mesMots[i];
                    // monJetonFin is one past the last token, while sLecture keeps the last token
                    // itself, hence the minus one.
                    lectures.push_back(sLecture{m.monInfo, m.monPremierJeton,
                                                static_cast<std::int16_t>(std::max<int>(m.monJetonFin - 1, 0)),
                                                dernier});
                }
            } else {
                lectures.push_back(sLecture{item->monInfo, premier, dernier, dernier});
            }
        }
        t = static_cast<std::int16_t>(dernier + 1);
    }
    return lectures;
}

// A token that the sentence cell does not have counts as not quoted, so callers may pass an index
// without checking it first.
bool JetonCite(const Affichage& a, std::int16_t jeton)
{
    const CellulePhrase* c = a.maPhrase;
    return c != nullptr && c->mesJetons != nullptr && jeton >= 0 && jeton < c->monNbJetons &&
           (c->mesJetons[jeton].marques & kJetonCite) != 0;
}

// The number of other occurrences needed before a word counts as repeated. The test for two comes
// first and wins if both indicators are set.
std::int32_t Seuil(const sInfoMot& info)
{
    if (info.AIndicateur(sInfoMot::kSeuilDeux)) return 2;
    if (info.AIndicateur(sInfoMot::kSeuilTrois)) return 3;
    return 1;
}

// The search of the occurrences of one reading.
struct RechercheRepetition {
    // A reference into the caller's readings, which must outlive the search.
    const sInfoMot& cherche;
    std::int32_t numero;
    bool familles;
    bool sauteCites;
    // Null when the question is just whether the word is repeated, and the search may then stop at
    // the threshold. Otherwise it receives the occurrences found.
    sRepetitionsMot* mot;
    std::int32_t seuil;
    // Carries over from the backward search to the forward one: one occurrence before and one
    // after reach a threshold of two.
    std::int32_t compte = 0;

    // Whether the candidate is an occurrence, searching backwards
    // (`arriere`) or forwards, past a paragraph boundary or not.
    bool EstOccurrence(const Affichage& a, const sLecture& l, bool arriere, bool apresParagraphe) const
    {
        if (sauteCites && JetonCite(a, l.premier)) return false;
        const std::int32_t n = l.info.DonneNumero();
        bool parFamille = false;
        // A different number still matches when families are enabled and the two words share a
        // member. Such a match is exempt from the mark test further down.
        if (n != numero) {
            if (!familles || !FamillesMots::Donne().PartagentMembre(numero, n)) return false;
            parFamille = true;
        }
        const bool memeTrois = l.info.AIndicateur(sInfoMot::kSeuilTrois) == cherche.AIndicateur(sInfoMot::kSeuilTrois);
        const bool memeDeux = l.info.AIndicateur(sInfoMot::kSeuilDeux) == cherche.AIndicateur(sInfoMot::kSeuilDeux);
        // Rejected only when both indicators differ. A word with threshold two matches one with
        // neither indicator, since both lack the other one, but not a word with threshold three
        // alone.
        if (!memeTrois && !memeDeux) return false;
        if (apresParagraphe && l.info.AIndicateur(sInfoMot::kParagrapheSeul)) return false;
        // The earlier word of the pair must allow a repetition after it, the later one a
        // repetition before it. Going backwards the candidate is the earlier word, going forwards
        // the later. The caller has tested the matching indicator on the searched word.
        if (arriere) {
            if (!l.info.AIndicateur(sInfoMot::kRepeteApres)) return false;
            // In both directions the rule is the same: if the later word has kMemeMarque, the
            // earlier one must have it too. The roles of candidate and searched word are simply
            // exchanged.
            if (!parFamille && cherche.AIndicateur(sInfoMot::kMemeMarque) && !l.info.AIndicateur(sInfoMot::kMemeMarque))
                return false;
        } else {
            if (!l.info.AIndicateur(sInfoMot::kRepeteAvant)) return false;
            if (!parFamille && l.info.AIndicateur(sInfoMot::kMemeMarque) && !cherche.AIndicateur(sInfoMot::kMemeMarque))
                return false;
        }
        return true;
    }

    // With a result to fill the search does not end early, because the full list of occurrences is
    // wanted and not just the threshold.
    bool Fini() const { return mot == nullptr && compte >= seuil; }

    // Counts the occurrences among the readings [de, a) of a sentence, in
    // that order (backwards when `arriere`). True when the count rose.
    bool Compte(const Affichage& phrase, const std::vector<sLecture>& lectures, bool arriere, bool apresParagraphe,
                std::int16_t limite)
    {
        const std::int32_t avant = compte;
        const auto n = static_cast<std::int32_t>(lectures.size());
        for (std::int32_t k = 0; k < n && !Fini(); ++k) {
            // Backwards the nearest reading comes first: with five readings, k = 0 takes index 4.
            const sLecture& l = lectures[static_cast<std::size_t>(arriere ? n - 1 - k : k)];
            // The limit keeps the searched word from matching itself: backwards a reading must end
            // before it, forwards it must begin after it. A limit of -1 turns the test off, for
            // other sentences.
            if (limite >= 0 && (arriere ? l.dernier >= limite : l.premier <= limite)) continue;
            if (!EstOccurrence(phrase, l, arriere, apresParagraphe)) continue;
            ++compte;
            if (mot != nullptr)
                mot->mesOccurrences.push_back(
                    sRepetitionsMot::sOccurrence{const_cast<Affichage*>(&phrase), l.premier, l.dernier});
        }
        return compte > avant;
    }
};

// A copy of the cursor standing on `cible`, walking from the cursor's
// place; false when it is not found.
bool PlaceSur(const IterListe& depuis, const Affichage* cible, IterListe& resultat)
{
    // First forwards, then backwards, each time from a fresh copy, so the starting cursor does not
    // move. The result is written only on success.
    for (int sens = 0; sens < 2; ++sens) {
        IterListe it = depuis;
        if (it.DonneCourant() == cible) {
            resultat = it;
            return true;
        }
        void* v = nullptr;
        while (sens == 0 ? it.Suivant(&v) : it.Precedent(&v)) {
            if (v == cible) {
                resultat = it;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// ---- The prism under the selection

bool Affichage::PrismeEstRetenu(std::uint16_t s, int mode, std::uint16_t p)
{
    // Counting and listing take any existing prism and ignore the selection, which is why their
    // callers may pass 0 for it.
    if (mode == kModeCompte || mode == kModePrismes) return p >= 1 && p <= kDernierPrisme;
    if (p >= 2 && p <= 68) {
        // These prisms are replaced by the one DonnePrismeDeSorte gives before the comparison with
        // the selection; 0 means there is none to retain.
        p = DonnePrismeDeSorte(p);
        if (p == 0) return false;
    }
    // The selected prism itself is accepted without looking at its setting, unlike its
    // descendants.
    if (p == s) return p >= 1 && p <= kDernierPrisme;
    if (s < 1 || s > kDernierPrisme || p <= s || p > kDernierPrisme) return false;
    const int niveau = Niveau(s);
    // Relies on the prisms being numbered parent first, with the descendants right behind. If s
    // has level 2 and the next ones have levels 3, 4, 3, 2, the first three belong to s and the
    // fourth ends the scan. Reordering the table would break the selection.
    for (int q = s + 1; q <= kDernierPrisme && Niveau(static_cast<std::uint16_t>(q)) > niveau; ++q) {
        if (q != p) continue;
        return (Drapeaux(p) & kPrismeAvecReglage) == 0 || ReglagePrismeActif(p);
    }
    return false;
}

// ---- Words and marks

void Affichage::CompteMot(int mode, std::uint16_t selection, Souligne* souligne, std::vector<std::int32_t>* plages,
                          std::vector<std::uint16_t>* prismesPlages, std::set<std::uint16_t>* prismes, sStats* stats)
{
    // Serves all modes: counting fills the statistics, listing fills prismes, and the others turn
    // the messages of the word into ranges. Outputs not needed by a mode may be null.
    if (souligne == nullptr) return;
    const int sorte = souligne->DonneSorte();
    const int etat = souligne->DonneEtat();
    if (sorte == 0 || etat == 1 || etat == 3) return;
    if (mode == kModeCompte && stats != nullptr) {
        // The totals are taken per underline, before the messages are read, so an underline counts
        // even if none of its messages leads to a prism.
        ++stats->tabOccurPrisme[kPrismeDetections];
        if (sorte == 2) {
            ++stats->nbAmbig;
        } else if (sorte == 3) {
            ++stats->nbAlertes;
        } else if (sorte > 3) {
            ++stats->nbErreurs;
            // An underline in state 2 is counted as an error but left out of nbErreursNC; its
            // errors go to the corrected table below.
            if (etat != 2) ++stats->nbErreursNC;
        }
    }
    const std::int16_t jeton = souligne->DonneIndex();
    if (mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    const sChoixMot* choix = mesChoixMots[jeton];
    if (choix == nullptr) return;
    const Liste* messages = choix->DonneDetections(choix->monChoixCourant);
    std::set<std::uint16_t> ensemble;
    std::set<std::uint16_t> alertes;
    std::set<std::uint16_t> corrigees;
    std::set<std::uint16_t> mineures;
    std::set<std::uint16_t> majeures;
    const typMessageDetection* precedent = nullptr;
    std::int32_t nbMessages = 0;
    // The messages are those of the current choice of the word, not of all its choices.
    for (const Cellule* c = messages != nullptr ? messages->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMessageDetection*>(c->donnee);
        if (m == nullptr) continue;
        ++nbMessages;
        // Compares with the last message kept, so a run of equal messages is classed once.
        // nbMessages has already been raised and includes the repeats.
        if (precedent != nullptr && MessagesEgaux(precedent, m)) continue;
        precedent = m;
        // Takes both a message of gravity 2 and an underline of sort above 3. The same message
        // under an underline of sort 3 is an alert.
        const bool erreur = m->maGravite == 2 && sorte > 3;
        // Once the underline is in state 2, its remaining alerts are neither counted nor
        // highlighted.
        if (!erreur && etat == 2) continue;
        const std::uint16_t p = PrismeDeDetection(choix, m);
        if (p < kPrismeErreurs || p > kPrismeMarque || !PrismeEstRetenu(selection, mode, p)) continue;
        if (mode == kModeCompte || mode == kModePrismes) {
            AjouteAvecAncetres(ensemble, p);
            if (mode == kModeCompte) {
                // Sorting happens per message, so one word can contribute to several tables. The
                // corrected state is tested before the typographic flag: a corrected typographic
                // error goes to corrigees, not to mineures.
                std::set<std::uint16_t>& cible = !erreur               ? alertes
                                                 : etat == 2           ? corrigees
                                                 : EstTypographique(m) ? mineures
                                                                       : majeures;
                AjouteAvecAncetres(cible, p);
            }
        } else {
            AjoutePlageMot(mode, jeton, plages, prismesPlages, p, true);
        }
    }
    if (prismes != nullptr) prismes->insert(ensemble.begin(), ensemble.end());
    if (mode == kModeCompte && stats != nullptr) {
        // The increments wait until all messages are read: going through sets, a word with two
        // errors of one class adds one to that class and one to its parent, not two.
        for (const std::uint16_t p : ensemble) ++stats->tabOccurPrisme[p];
        for (const std::uint16_t p : alertes)
            CompteDansTable(stats->tabAlertes, kPrismeAlertes, kPrismeMarque, p, "des alertes");
        for (const std::uint16_t p : corrigees)
            CompteDansTable(stats->tabErreursCorrigees, kPrismeErreurs, kDernierPrismeErreur, p,
                            "des erreurs corrigées");
        for (const std::uint16_t p : mineures)
            CompteDansTable(stats->tabErreursMineures, kPrismeErreurs, kDernierPrismeErreur, p, "des erreurs mineures");
        for (const std::uint16_t p : majeures)
            CompteDansTable(stats->tabErreursMajeures, kPrismeErreurs, kDernierPrismeErreur, p, "des erreurs majeures");
    }
    // The number of messages, repeats included, decides here, whatever prisms were retained above.
    if (mode == kModeMontre && nbMessages > 1) souligne->MarqueModifie();
}

// Counterpart of CompteMot for a sentence mark: it has no messages to go through, so it stands for
// a single alert under one fixed prism and its ancestors.
void Affichage::CompteMarque(int mode, std::uint16_t selection, Souligne* souligne, std::vector<std::int32_t>* plages,
                             std::vector<std::uint16_t>* prismesPlages, std::set<std::uint16_t>* prismes, sStats* stats)
{
    if (souligne == nullptr) return;
    const int etat = souligne->DonneEtat();
    // States 0 and 2 pass; a mark in another state adds neither counts nor ranges.
    if (etat != 0 && etat != 2) return;
    if (mode == kModeCompte && stats != nullptr) {
        ++stats->tabOccurPrisme[kPrismeDetections];
        ++stats->nbAlertes;
    }
    if (!PrismeEstRetenu(selection, mode, kPrismeMarque)) return;
    if (mode == kModeCompte || mode == kModePrismes) {
        std::set<std::uint16_t> ensemble;
        AjouteAvecAncetres(ensemble, kPrismeMarque);
        if (prismes != nullptr) prismes->insert(ensemble.begin(), ensemble.end());
        if (mode == kModeCompte && stats != nullptr)
            for (const std::uint16_t p : ensemble) {
                ++stats->tabOccurPrisme[p];
                CompteDansTable(stats->tabAlertes, kPrismeAlertes, kPrismeMarque, p, "des alertes");
            }
    } else {
        AjoutePlageMot(mode, souligne->DonneIndex(), plages, prismesPlages, kPrismeMarque, true);
    }
}

void Affichage::CollectePrismes(Souligne* souligne, std::set<std::uint16_t>& prismes)
{
    if (souligne == nullptr) return;
    bool estMarque = false;
    // Membership in the sentence's own list tells a sentence mark from a word underline. The
    // pointers are compared, so it must be the very same object.
    for (const Cellule* c = mesSoulignesPhrase != nullptr ? mesSoulignesPhrase->Debut : nullptr; c != nullptr;
         c = c->suivant)
        if (c->donnee == souligne) estMarque = true;
    if (estMarque)
        CompteMarque(kModePrismes, 0, souligne, nullptr, nullptr, &prismes, nullptr);
    else
        CompteMot(kModePrismes, 0, souligne, nullptr, nullptr, &prismes, nullptr);
}

void Affichage::DonneFiltresPrismes(Souligne* souligne, std::vector<CtrlCorrecteur::sTitreListe>& entrees)
{
    std::set<std::uint16_t> prismes;
    CollectePrismes(souligne, prismes);
    // The set is ordered, so the entries come out by ascending prism number, which by the
    // numbering puts a parent ahead of its classes.
    for (const std::uint16_t k : prismes) {
        CtrlCorrecteur::sTitreListe entree;
        entree.sorte = CtrlCorrecteur::sTitreListe::kPrisme;
        entree.prisme = k;
        std::string texte = "N’afficher que les ";
        // Prisms 72 to 126 are named as errors and the others as alerts: 80 gives "erreurs" and
        // 130 gives "alertes".
        texte += k < kPrismeErreurs || k >= kPrismeAlertes ? "alertes" : "erreurs";
        const int niveau = Niveau(k);
        // At the level of the detections the bare word is enough; below it the label tells the
        // classes apart. A missing label leaves the parentheses empty.
        if (niveau > kNiveauDetections) {
            texte += niveau == kNiveauClasse ? " de même classe (" : " de même sous-classe (";
            const InfoPrisme* info = DonneInfoPrisme(k);
            texte += info != nullptr && info->libelle != nullptr ? info->libelle : "";
            texte += ")";
        }
        entree.texte = UniChaine(texte.c_str(), UniChaine::kCodageUTF8);
        entree.choisi = monCorrecteur == nullptr || !monCorrecteur->EstAutreChoix(k);
        entrees.push_back(std::move(entree));
    }
}

// ---- Ranges

void Affichage::AjoutePlage(int mode, std::int32_t debut, std::int32_t fin, std::vector<std::int32_t>* plages,
                            std::vector<std::uint16_t>* prismesPlages, std::uint16_t prisme, bool montre)
{
    // Offsets count from the start of the sentence, with the end exclusive. A range that is empty,
    // reversed or past the sentence is dropped silently.
    if (debut < 0 || debut >= maLongueur || debut >= fin || fin > maLongueur) return;
    const std::int32_t plage = Empaquete(debut, fin);
    if (plages != nullptr) {
        // With prismesPlages the same range may appear once per prism; without it the range alone
        // decides. So 3 to 10 under prisms 172 and 173 gives two entries in the first case and one
        // in the second. A duplicate also returns before being highlighted again.
        for (std::size_t i = 0; i < plages->size(); ++i)
            if ((*plages)[i] == plage &&
                (prismesPlages == nullptr || (i < prismesPlages->size() && (*prismesPlages)[i] == prisme)))
                return;
        plages->push_back(plage);
        // The two vectors run in parallel, index for index, and must grow together.
        if (prismesPlages != nullptr) prismesPlages->push_back(prisme);
    }
    // The controller highlights a new range (the flag tells whether the
    // window shows it at once; its highlighting does not ask it).
    static_cast<void>(montre);
    // The controller works in positions of the whole text, hence the shift by maPosition.
    if (mode == kModeMontre && monCorrecteur != nullptr)
        monCorrecteur->SurligneIntervalle(maPosition + debut, maPosition + fin, false, prisme);
}

void Affichage::AjoutePlageJetons(int mode, std::int16_t premier, std::int16_t dernier,
                                  std::vector<std::int32_t>* plages, std::vector<std::uint16_t>* prismesPlages,
                                  std::uint16_t prisme, bool montre)
{
    if (mesDebutsJetons == nullptr || premier < 0 || dernier < premier || dernier >= monNbJetons) return;
    const std::int32_t debut = mesDebutsJetons[premier];
    // Reads the start of the token after the last one, so mesDebutsJetons must hold one entry more
    // than there are tokens, giving the end of the sentence.
    std::int32_t fin = mesDebutsJetons[dernier + 1];
    while (fin > debut && EstBlancFinal(monTexte[fin - 1])) --fin;
    // A span made of trailing blanks alone has shrunk to nothing and gives no range.
    if (fin <= debut) return;
    AjoutePlage(mode, debut, fin, plages, prismesPlages, prisme, montre);
}

// The token may be any of the word's tokens: DonnePlageMot widens it to the whole word, so a
// multi-token word is highlighted as one range.
void Affichage::AjoutePlageMot(int mode, std::int16_t jeton, std::vector<std::int32_t>* plages,
                               std::vector<std::uint16_t>* prismesPlages, std::uint16_t prisme, bool montre)
{
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    AjoutePlageJetons(mode, premier, dernier, plages, prismesPlages, prisme, montre);
}

// Tells whether a packed range should be left out because it lies mostly within quotations. Bits 0
// to 8 hold the first token, bits 9 to 17 the token after the last, and the rest the prism: tokens
// 4 to 8 under prism 172 are 172 << 18 | 9 << 9 | 4.
bool Affichage::PlageSurtoutMarquee(std::uint32_t plage) const
{
    const auto premier = static_cast<std::int32_t>(plage & 0x1FF);
    const auto apres = static_cast<std::int32_t>((plage >> 9) & 0x1FF);
    const auto prisme = static_cast<std::uint16_t>(plage >> 18);
    const _ReglagesPrisme& r = DonnePrefsEnVigueur().mesReglagesPrisme;
    std::uint8_t reglage = 0;
    // A prism without an exclusion setting keeps 0 and its ranges are retained, however much of
    // them is quoted.
    switch (prisme) {
        case 170: reglage = r.exclureCitLocuteurs; break;
        case 172: reglage = r.exclureCitRepetitions; break;
        case 175: reglage = r.exclureCitTournuresPassives; break;
        case 176: reglage = r.exclureCitTournuresNegatives; break;
        case 177: reglage = r.exclureCitTournuresImpersonnelles; break;
        case 178: reglage = r.exclureCitTournuresParticipiales; break;
        case 187: reglage = r.exclureCitVerbesTernes; break;
        default: break;
    }
    if (reglage == 0) return false;
    const std::int32_t n = apres - premier;
    if (n <= 0) return false;
    std::int32_t marques = 0;
    for (std::int32_t t = premier; t < apres; ++t)
        if (JetonCite(*this, static_cast<std::int16_t>(t))) ++marques;
    // All but two tokens, or four fifths of them, must be quoted. Of 10 tokens 8 suffice by the
    // first test; of 20, 16 suffice by the second and 15 do not. The test for at least one is
    // needed because with one or two tokens the first would accept none.
    return marques > 0 && (marques >= n - 2 || marques * 5 >= n * 4);
}

// ---- The sentence pass

void Affichage::InspectePhrase(int mode, const IterListe& curseur, std::vector<std::int32_t>* plages,
                               std::vector<std::uint16_t>* prismesPlages, sStats* stats, bool avecRepetitions)
{
    // Stays 0 when counting, where PrismeEstRetenu does not look at it. In the other modes an
    // absent or invalid selection means there is nothing to do.
    std::uint16_t s = 0;
    if (mode != kModeCompte) {
        s = monCorrecteur != nullptr ? monCorrecteur->DonnePrismeCourant() : 0;
        if (s < 1 || s > kDernierPrisme) return;
    }
    const bool affichable = EstAffichable();
    // 1. Repetitions, once the whole text is shown.
    if (avecRepetitions && affichable && PrismeEstRetenu(s, mode, kPrismeRepetitions) &&
        (monCorrecteur == nullptr || !monCorrecteur->ATravailEnCours()))
        ChercheRepetitions(mode, curseur, plages, prismesPlages, nullptr);
    // 2. A long sentence.
    const Prefs& prefs = DonnePrefsEnVigueur();
    // A threshold of 0 turns the prism off. A sentence with exactly the threshold number of words
    // already counts as long.
    const std::uint16_t seuil = prefs.mesReglagesPrisme.longueurPhrases;
    if (PrismeEstRetenu(s, mode, kPrismePhraseLongue) && seuil > 0 && monNbMots >= seuil && monNbJetons > 0)
        AjoutePlageJetons(mode, 0, static_cast<std::int16_t>(monNbJetons - 1), plages, prismesPlages,
                          kPrismePhraseLongue, true);
    // 3. The free search.
    if (PrismeEstRetenu(s, mode, kPrismeRecherche))
        for (const Cellule* c = mesPlagesRecherche.Debut; c != nullptr; c = c->suivant) {
            // The list stores the packed range in the pointer itself; it is a number and must not
            // be dereferenced or freed.
            const auto plage = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(c->donnee));
            AjoutePlage(mode, DebutPlage(plage), FinPlage(plage), plages, prismesPlages, kPrismeRecherche, true);
        }
    // Word underlines and sentence marks are classed under prisms 70 to 162, so for a selection
    // outside that interval their messages need not be read.
    const bool compte = mode == kModeCompte || (s >= kPrismeDetections && s <= kPrismeMarque);
    // 4. The words.
    if (affichable) {
        for (std::int16_t t = 0; t < monNbJetons;) {
            std::int16_t premier = t;
            std::int16_t dernier = t;
            const std::int16_t analyse = DonneAnalyseDuMot(t, nullptr);
            DonnePlageMot(t, premier, dernier, analyse);
            if (dernier < t) dernier = t;
            const Affiche* item = DonneAffiche(analyse, t);
            if (item != nullptr && monCorrecteur != nullptr &&
                (s == kPrismeMotsChoisis || s == kPrismeLanguesChoisies)) {
                // Shared by plain and merged items, so that each word merged into an item is
                // tested and highlighted on its own span.
                const auto lecture = [&](const sInfoMot& info, std::int16_t d, std::int16_t f) {
                    const std::int32_t numero = info.DonneNumero();
                    const int classe = info.DonneClasse();
                    if (s == kPrismeMotsChoisis) {
                        // Category 205 is folded into 151 here exactly as in CompteMotsPourStats.
                        // The two must stay alike, or a word chosen from the statistics would not
                        // be found again by its key.
                        const int categorie = info.DonneCategorie() == 205 ? 151 : info.DonneCategorie();
                        const sNoMotCateg cle{numero, categorie, static_cast<std::uint8_t>(classe)};
                        if (monCorrecteur->mesMotsChoisis.count(cle) != 0)
                            AjoutePlageJetons(mode, d, f, plages, prismesPlages, kPrismeMotsChoisis, true);
                    } else if (classe >= 1 && classe <= 5) {
                        for (const EtymologieMots::sLangue& l : EtymologieMots::Donne().DonneLangues(numero))
                            if (monCorrecteur->EtymologieCorrespond(diacro::InfoLangueIndex{l.origine, l.langue})) {
                                AjoutePlageJetons(mode, d, f, plages, prismesPlages, kPrismeLanguesChoisies, true);
                                // One matching language is enough; the others would give the same
                                // range again.
                                break;
                            }
                    }
                };
                if (item->EstFusionne()) {
                    for (std::int32_t i = 0; i < item->monNbMotsFusionnes; ++i)
                        lecture(item->mesMots[i].monInfo, item->mesMots[i].monPremierJeton,
                                static_cast<std::int16_t>(item->mesMots[i].monJetonFin - 1));
                } else {
                    lecture(item->monInfo, premier, dernier);
                }
            }
            // The choice is looked up at the first token of the word, and the walk then jumps past
            // its last token, so a word of several tokens is counted once.
            if (compte && mesChoixMots != nullptr && mesChoixMots[premier] != nullptr)
                CompteMot(mode, s, mesChoixMots[premier]->monSouligne, plages, prismesPlages, nullptr, stats);
            t = static_cast<std::int16_t>(dernier + 1);
        }
    }
    // 5. The navigable sentence mark.
    if (compte) CompteMarque(mode, s, DonneMarquePhrase(true), plages, prismesPlages, nullptr, stats);
    // 6. The packed ranges of the current analysis.
    if (affichable && mesAnalysesAffichees != nullptr && monAnalyseCourante >= 0 &&
        monAnalyseCourante < monNbAnalyses) {
        // Unlike the words, which may each show their own analysis, the packed ranges come from
        // the current analysis of the sentence.
        const sAnalyseAffichee& a = mesAnalysesAffichees[monAnalyseCourante];
        for (std::int16_t i = 0; a.mesPlagesPrismes != nullptr && i < a.monNbPlages; ++i) {
            const std::uint32_t plage = a.mesPlagesPrismes[i];
            const auto prisme = static_cast<std::uint16_t>(plage >> 18);
            if (!PrismeEstRetenu(s, mode, prisme) || PlageSurtoutMarquee(plage)) continue;
            const auto premier = static_cast<std::int16_t>(plage & 0x1FF);
            const auto apres = static_cast<std::int16_t>((plage >> 9) & 0x1FF);
            // The packed end is exclusive. For an empty range the last token falls before the
            // first, and AjoutePlageJetons rejects it.
            AjoutePlageJetons(mode, premier, static_cast<std::int16_t>(apres - 1), plages, prismesPlages, prisme, true);
        }
    }
}

void Affichage::CompteInspections(sStats& stats, const IterListe& curseur, bool tout, bool avecRepetitions)
{
    std::vector<std::int32_t> plages;
    std::vector<std::uint16_t> prismes;
    // In this mode the word and mark detections go straight into stats, while the other steps
    // deliver ranges. Those come back in prismes and are counted below, so neither kind is counted
    // twice.
    InspectePhrase(kModeCompte, curseur, &plages, &prismes, &stats, avecRepetitions);
    for (const std::uint16_t p : prismes) {
        // Without tout, long sentences and search results are left out of the counts.
        if (!tout && (p == kPrismePhraseLongue || p == kPrismeRecherche)) continue;
        CompteDetection(stats, p);
    }
}

void Affichage::CompteStatistiquesPhrase(sStats& stats, const IterListe& curseur, bool avecTailles)
{
    // The sizes are optional, so that words and detections can be counted without adding the
    // sentence lengths again.
    if (avecTailles) {
        stats.nbMots += monNbMots;
        if ((mesEtats & kDebutParagraphe) != 0) ++stats.nbParag;
        stats.nbCarSansEsp += monNbCaracteres;
        stats.nbCarac += maLongueur;
    }
    CompteMotsPourStats(stats.freqMots, stats.freqEtymo);
    CompteInspections(stats, curseur, true, true);
}

void Affichage::CompteMotsPourStats(bdx::TableHache<sNoMotCateg, unsigned int>& mots,
                                    bdx::TableHache<diacro::InfoLangueIndex, unsigned int>& etymo) const
{
    // Uses the same readings as the repetitions, so a merged item contributes one count for each
    // of its words.
    for (const sLecture& l : Lectures(*this)) {
        const int classe = l.info.DonneClasse();
        if (classe == 6) continue;
        const std::int32_t numero = l.info.DonneNumero();
        const int categorie = l.info.DonneCategorie() == 205 ? 151 : l.info.DonneCategorie();
        ++mots[sNoMotCateg{numero, categorie, static_cast<std::uint8_t>(classe)}];
        // Words outside classes 1 to 5 enter the frequency table but have no etymology counted.
        // InspectePhrase applies the same limits when it highlights the chosen languages.
        if (classe < 1 || classe > 5) continue;
        // A word with two listed languages adds one to each, so the etymology counts can add up to
        // more than the words.
        for (const EtymologieMots::sLangue& langue : EtymologieMots::Donne().DonneLangues(numero))
            ++etymo[diacro::InfoLangueIndex{langue.origine, langue.langue}];
    }
}

// ---- Ranges of the selected prism and the steps between them

void Affichage::DonnePlagesPrisme(int mode, const IterListe& curseur, std::vector<std::int32_t>& plages)
{
    // Leaves plages untouched when no filter is active or the selection is a heading, and the
    // navigation methods built on it then find nothing.
    if (monCorrecteur == nullptr || !monCorrecteur->monFiltreEstActif) return;
    const std::uint16_t prisme = monCorrecteur->DonnePrismeCourant();
    if (prisme == 0 || (Drapeaux(prisme) & kPrismeTitre) != 0) return;
    // No prism list is passed, so identical ranges found under different prisms merge into one and
    // a user does not step twice onto the same place.
    InspectePhrase(mode, curseur, &plages, nullptr, nullptr, true);
}

bool Affichage::ChercheInspectionContenant(std::int32_t debut, std::int32_t fin, const IterListe& curseur,
                                           std::int32_t& debutTrouve, std::int32_t& finTrouve)
{
    std::vector<std::int32_t> plages;
    DonnePlagesPrisme(kModeCollecte, curseur, plages);
    for (const std::int32_t p : plages) {
        const std::int32_t d = maPosition + DebutPlage(p);
        const std::int32_t f = maPosition + FinPlage(p);
        // Overlap is enough, full containment is not required. With a range 10 to 15, a selection
        // 14 to 20 matches and 15 to 20 does not; a caret at 12 matches, but not one at 10 or 15.
        // The first match in collection order wins, not the leftmost one.
        if (d < fin && f > debut) {
            debutTrouve = d;
            finTrouve = f;
            return true;
        }
    }
    return false;
}

std::int32_t Affichage::CompteInspectionsAvant(std::int32_t debut, std::int32_t fin, const IterListe& curseur)
{
    std::vector<std::int32_t> plages;
    DonnePlagesPrisme(kModeCollecte, curseur, plages);
    std::int32_t n = 0;
    for (const std::int32_t p : plages) {
        const std::int32_t d = maPosition + DebutPlage(p);
        const std::int32_t f = maPosition + FinPlage(p);
        // A range equal to the given one is included, so the result can serve as a rank from 1:
        // among 5-8, 12-15 and 20-22, the range 12-15 gives 2.
        if (d < debut || (d == debut && f <= fin)) ++n;
    }
    return n;
}

// On entry the pair is the current range in positions of the whole text, on success the neighbour
// found. When there is none in this sentence it keeps its value.
bool Affichage::InspectionSuivante(std::int32_t& debut, std::int32_t& fin, const IterListe& curseur)
{
    return InspectionVoisine(true, debut, fin, curseur);
}

bool Affichage::InspectionPrecedente(std::int32_t& debut, std::int32_t& fin, const IterListe& curseur)
{
    return InspectionVoisine(false, debut, fin, curseur);
}

// The ranges are collected prism by prism and not in text order, so a single pass picks the
// nearest one instead of taking the next element.
bool Affichage::InspectionVoisine(bool suivante, std::int32_t& debut, std::int32_t& fin, const IterListe& curseur)
{
    std::vector<std::int32_t> plages;
    DonnePlagesPrisme(kModeCollecte, curseur, plages);
    // After the range: the smallest by start, then end; before it, the
    // largest.
    const auto avant = [](std::int32_t d1, std::int32_t f1, std::int32_t d2, std::int32_t f2) {
        return d1 < d2 || (d1 == d2 && f1 < f2);
    };
    bool trouve = false;
    std::int32_t bd = 0;
    std::int32_t bf = 0;
    for (const std::int32_t p : plages) {
        const std::int32_t d = maPosition + DebutPlage(p);
        const std::int32_t f = maPosition + FinPlage(p);
        // The comparison is strict, so the current range is never its own neighbour. From 12-15
        // among 5-8, 12-15 and 12-20, the next is 12-20 and the previous 5-8.
        if (suivante ? !avant(debut, fin, d, f) : !avant(d, f, debut, fin)) continue;
        if (!trouve || (suivante ? avant(d, f, bd, bf) : avant(bd, bf, d, f))) {
            bd = d;
            bf = f;
            trouve = true;
        }
    }
    if (trouve) {
        debut = bd;
        fin = bf;
    }
    return trouve;
}

// For callers without a cursor: finds this sentence in the controller's list and goes on with the
// cursor placed there. It fails if the sentence is not in that list.
bool Affichage::InspectionSuivante(std::int32_t& debut, std::int32_t& fin) const
{
    if (monCorrecteur == nullptr || monCorrecteur->mesAffichages == nullptr) return false;
    IterListe it(monCorrecteur->mesAffichages);
    IterListe ici(monCorrecteur->mesAffichages);
    if (!PlaceSur(it, this, ici)) return false;
    // The collection of ranges is not declared const, hence the cast.
    return const_cast<Affichage*>(this)->InspectionSuivante(debut, fin, ici);
}

bool Affichage::InspectionPrecedente(std::int32_t& debut, std::int32_t& fin) const
{
    if (monCorrecteur == nullptr || monCorrecteur->mesAffichages == nullptr) return false;
    IterListe it(monCorrecteur->mesAffichages);
    IterListe ici(monCorrecteur->mesAffichages);
    if (!PlaceSur(it, this, ici)) return false;
    return const_cast<Affichage*>(this)->InspectionPrecedente(debut, fin, ici);
}

// ---- Repetitions

void Affichage::ChercheRepetitions(int mode, const IterListe& curseur, std::vector<std::int32_t>* plages,
                                   std::vector<std::uint16_t>* prismesPlages, sRepetitionsMot* mot)
{
    // The neighbours are reached from the cursor, so it must stand on this very sentence;
    // otherwise nothing is searched.
    if (!EstAffichable() || curseur.DonneCourant() != this) return;
    const _ReglagesPrisme& r = DonnePrefsEnVigueur().mesReglagesPrisme;
    const bool familles = r.repetitionsFamille != 0;
    const bool sauteCites = r.exclureCitRepetitions != 0;
    // The neighbours before (going away from the sentence) and after.
    std::vector<Affichage*> avant;
    std::vector<Affichage*> apres;
    const auto voisines = [&](const IterListe& depuis, bool versLAvant, bool franchir,
                              std::vector<Affichage*>& sortie) {
        sortie.clear();
        // Without a controller there are no neighbours, and the search stays within the sentence.
        if (monCtrl == nullptr) return;
        Liste liste;
        // CollecteVoisines is given the address of a cursor, so it works on a copy and the
        // caller's stays in place.
        IterListe it = depuis;
        monCtrl->CollecteVoisines(&liste, &it, versLAvant, franchir, nullptr);
        for (const Cellule* c = liste.Debut; c != nullptr; c = c->suivant)
            sortie.push_back(static_cast<Affichage*>(c->donnee));
    };
    voisines(curseur, false, true, avant);
    voisines(curseur, true, true, apres);
    const std::vector<sLecture> ici = Lectures(*this);
    // The readings of the neighbours, each read once.
    std::vector<std::pair<const Affichage*, std::vector<sLecture>>> cache;
    // The returned reference holds only until the next call, since adding an entry may reallocate
    // the cache. It is used at once, within a single call of Compte. Sharing the cache between the
    // words of the sentence avoids reading the neighbours again for each one.
    const auto lectures = [&](const Affichage* a) -> const std::vector<sLecture>& {
        for (const auto& [phrase, l] : cache)
            if (phrase == a) return l;
        cache.emplace_back(a, Lectures(*a));
        return cache.back().second;
    };
    // A round over the neighbours in one direction, then more rounds while
    // the count rises.
    const auto parcours = [&](RechercheRepetition& recherche, const std::vector<Affichage*>& premieres, bool arriere) {
        // A copy, because tour is refilled at each round while the first neighbours serve again
        // for the next word.
        std::vector<Affichage*> tour = premieres;
        bool paragraphe = false;
        for (int n = 0; n < 1000 && !tour.empty() && !recherche.Fini(); ++n) {
            const Affichage* derniereHausse = nullptr;
            for (const Affichage* a : tour) {
                // A sentence entered backwards is reached across its end, so the break after it
                // counts; one entered forwards is reached across its beginning. Once a boundary is
                // passed, the flag remains set for the sentences beyond.
                if (arriere ? (a->mesEtats & kSuiviSaut) != 0 : (a->mesEtats & kDebutParagraphe) != 0)
                    paragraphe = true;
                // A word whose repetitions count only within the paragraph ends its search here,
                // as later sentences lie still further away.
                if (paragraphe && recherche.cherche.AIndicateur(sInfoMot::kParagrapheSeul)) return;
                if (recherche.Compte(*a, lectures(a), arriere, paragraphe, -1)) derniereHausse = a;
                if (recherche.Fini()) return;
            }
            // A full round without a new occurrence ends the search, so distant repetitions are
            // reached only through a chain of nearer ones.
            if (derniereHausse == nullptr) return;
            IterListe depuis = curseur;
            // The next round starts from the last sentence of this one. The first round lets
            // voisines cross with franchir set, the later ones do not.
            if (!PlaceSur(curseur, tour.back(), depuis)) return;
            voisines(depuis, !arriere, false, tour);
        }
    };
    for (const sLecture& l : ici) {
        // When one word is asked for, the readings that end before its token are passed over.
        if (mot != nullptr && l.dernier < mot->monJeton) continue;
        if (sauteCites && JetonCite(*this, l.premier)) continue;
        RechercheRepetition recherche{l.info, l.info.DonneNumero(), familles, sauteCites, mot, Seuil(l.info)};
        const bool seule = l.info.AIndicateur(sInfoMot::kPhraseSeule);
        if (l.info.AIndicateur(sInfoMot::kRepeteAvant)) {
            // The sentence itself comes first, then the neighbours, so that the nearest
            // occurrences are counted first and often settle the matter without reading others.
            recherche.Compte(*this, ici, true, false, l.premier);
            if (!seule && !recherche.Fini()) parcours(recherche, avant, true);
        }
        // Looking forwards is needless once the threshold is reached, except when the occurrences
        // are to be listed.
        if (l.info.AIndicateur(sInfoMot::kRepeteApres) && (mot != nullptr || recherche.compte < recherche.seuil)) {
            // The limit is the end of the whole item and not of the reading, so the other words
            // merged into the same item do not count as repetitions after it.
            recherche.Compte(*this, ici, false, false, l.finMot);
            if (!seule && !recherche.Fini()) parcours(recherche, apres, false);
        }
        if (mot != nullptr) {
            // One word was asked for, so the search ends after it. Its occurrences are already in
            // mot, even when they stay below the threshold.
            mot->estRepete = recherche.compte >= recherche.seuil ? 1 : 0;
            return;
        }
        if (recherche.compte >= recherche.seuil)
            AjoutePlageJetons(mode, l.premier, l.dernier, plages, prismesPlages, kPrismeRepetitions, false);
    }
}

void Affichage::CompteRepetitions(sStats& stats, const IterListe& curseur)
{
    std::vector<std::int32_t> plages;
    std::vector<std::uint16_t> prismes;
    ChercheRepetitions(kModeCompte, curseur, &plages, &prismes, nullptr);
    // Counts the distinct ranges kept by AjoutePlage, so two readings over the same characters
    // make one repetition. The number is stored in the sentence and replaced at each call.
    monNbRepetitions = static_cast<std::int32_t>(plages.size());
    for (std::int32_t i = 0; i < monNbRepetitions; ++i) CompteDetection(stats, kPrismeRepetitions);
}
