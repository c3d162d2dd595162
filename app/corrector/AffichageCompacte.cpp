// The compact form of a finalised sentence: every string, correction,
// message, list and display item of the recorded analyses stored once in the
// display pool, and the choices of the words on which the analyses
// disagree. A measuring pass counts exactly what the building pass takes, so
// that the display pool is one block.

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/Souligne.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/ActivationDetections.h"

namespace {

// Rounds a size up to the next multiple of the pool alignment, which works with a mask because it
// relies on that alignment being a power of two. With an alignment of 8, 13 becomes 16, 16 stays
// 16 and 0 stays 0.
std::uint64_t Arrondi(std::uint64_t n)
{
    return (n + (Tas::kAlignement - 1)) & ~(Tas::kAlignement - 1);
}

// What a list takes in a pool: its header and each node.
struct CoutsListe {
    std::uint64_t entete;
    std::uint64_t noeud;
};

const CoutsListe& DonneCoutsListe()
{
    // Measured once on a scratch pool, so that the count follows the list's
    // own allocations.
    static const CoutsListe couts = [] {
        // Three 8-byte markers bracket the two operations to be measured, creating the list and
        // adding one node. The distances hold because the scratch pool is one block and its
        // allocations follow one another.
        Tas t(4096, 4096);
        auto* a = static_cast<char*>(t.Alloue(8));
        auto* l = new (&t) Liste(&t);
        auto* b = static_cast<char*>(t.Alloue(8));
        l->AjouteFin(nullptr);
        auto* c = static_cast<char*>(t.Alloue(8));
        // The distance between two markers includes the first marker's own 8 bytes, so they are
        // taken off. What remains is already rounded the way the pool rounds it, which is why
        // callers add these costs without passing them through Arrondi.
        return CoutsListe{static_cast<std::uint64_t>(b - a - 8), static_cast<std::uint64_t>(c - b - 8)};
    }();
    return couts;
}

// Tokens of one word point to the same item, so a word starts where the pointer differs from the
// previous token's. The test on 0 comes first so that index -1 is not read.
bool DebuteMotDans(const sAnalyseEnregistree* e, std::int16_t t)
{
    return t == 0 || e->mesAffiches[t] != e->mesAffiches[t - 1];
}

}  // namespace

// The temporary intern tables of one compaction.
struct Affichage::Interne {
    Tas* tas = nullptr;  // null: measuring
    std::vector<char*> textes;
    std::vector<sCorrectionMot*> corrections;
    std::vector<typMessageDetection*> messages;
    std::vector<Liste*> listes;
    // Keyed by the values themselves, in order, and not by the address of the list they came from.
    std::vector<std::pair<std::vector<std::intptr_t>, Liste*>> ensembles;
    std::vector<Affiche*> affiches;

    // Both passes return the same rounded size, but measuring sets the pointer to null. Callers
    // copy only when the pointer is set and add the returned size either way, which keeps the two
    // counts equal.
    std::uint64_t Prends(std::uint64_t n, void** p)
    {
        *p = tas != nullptr ? tas->Alloue(n) : nullptr;
        return Arrondi(n);
    }

    // Strings are matched by content and the caller's pointer is redirected to the first equal
    // one, even while measuring. From then on two equal strings have the same address, and
    // Correction and Message depend on this when they compare text pointers. A null or already
    // known string costs 0; a new three-letter word costs 4 bytes, rounded.
    std::uint64_t Texte(char** texte)
    {
        if (*texte == nullptr) return 0;
        for (char* t : textes)
            if (std::strcmp(t, *texte) == 0) {
                *texte = t;
                return 0;
            }
        const std::size_t n = std::strlen(*texte);
        void* p = nullptr;
        const std::uint64_t taille = Prends(n + 1, &p);
        if (p != nullptr) {
            std::memcpy(p, *texte, n + 1);
            *texte = static_cast<char*>(p);
        }
        // After a copy this is the pool address, while measuring it is the recorded string itself.
        // Later matches are redirected to whichever was stored.
        textes.push_back(*texte);
        return taille;
    }

    // The text must have gone through Texte first, since it is compared by address. With two
    // different addresses for the same text, equal corrections would be stored twice and
    // ConstruitChoix would see a disagreement between analyses that agree.
    std::uint64_t Correction(sCorrectionMot** c)
    {
        if (*c == nullptr) return 0;
        const sCorrectionMot& x = **c;
        for (sCorrectionMot* y : corrections)
            if (y->monTexte == x.monTexte && y->maLongueur == x.maLongueur && y->mesBlancs == x.mesBlancs &&
                y->mesBlancsAvant == x.mesBlancsAvant && y->monPremierJeton == x.monPremierJeton &&
                y->monJetonFin == x.monJetonFin && y->monEspacement == x.monEspacement &&
                y->monEspacementAvant == x.monEspacementAvant && y->mesDrapeaux == x.mesDrapeaux) {
                *c = y;
                return 0;
            }
        void* p = nullptr;
        const std::uint64_t taille = Prends(sizeof(sCorrectionMot), &p);
        // The copy is shallow: it keeps the text pointer, which already leads to the interned
        // string.
        if (p != nullptr) *c = new (p) sCorrectionMot(x);
        corrections.push_back(*c);
        return taille;
    }

    // Messages that differ only in their display flags (marked by the word,
    // from a partial analysis) stay two records: the display reads them.
    std::uint64_t Message(typMessageDetection** m)
    {
        // The pointer must not be null, which the caller checks, and both texts must be interned
        // beforehand because they are compared by address.
        const typMessageDetection& x = **m;
        for (typMessageDetection* y : messages)
            if (y->monTexte == x.monTexte && y->monTexteComplementaire == x.monTexteComplementaire &&
                y->monNoMessage == x.monNoMessage && y->maCategorie == x.maCategorie && y->maGravite == x.maGravite &&
                y->mesDrapeaux == x.mesDrapeaux && y->mesIndicateurs == x.mesIndicateurs) {
                *m = y;
                return 0;
            }
        void* p = nullptr;
        const std::uint64_t taille = Prends(sizeof(typMessageDetection), &p);
        if (p != nullptr) *m = new (p) typMessageDetection(x);
        messages.push_back(*m);
        return taille;
    }

    // A list of values: equal lists hold the same values in the same order.
    // Measuring keeps `original` as the stored list (a set, which has none,
    // gets an identity that is only compared).
    std::uint64_t Ensemble(const std::vector<std::intptr_t>& valeurs, Liste* original, Liste** liste)
    {
        // The comparison depends on order, so {1, 2} and {2, 1} are two lists. A match costs
        // nothing and hands back the list stored earlier.
        for (auto& [v, l] : ensembles)
            if (v == valeurs) {
                *liste = l;
                return 0;
            }
        const CoutsListe& couts = DonneCoutsListe();
        if (tas != nullptr) {
            *liste = new (tas) Liste(tas);
            // The values are stored directly in the cells' data pointers. They are analysis
            // indices in an inner set and list or message addresses elsewhere, so a reader must
            // know which kind of list it holds.
            for (const std::intptr_t v : valeurs) (*liste)->AjouteFin(reinterpret_cast<void*>(v));
        } else {
            *liste = original != nullptr ? original : reinterpret_cast<Liste*>(ensembles.size() + 1);
        }
        ensembles.emplace_back(valeurs, *liste);
        // The same formula serves both passes. Three values cost one header and three nodes, and
        // an empty list costs its header.
        return couts.entete + couts.noeud * valeurs.size();
    }

    // Lists are compared through the addresses in their cells, so the messages must already have
    // been replaced by their interned records. Otherwise two lists with equal messages would look
    // different.
    std::uint64_t ListeMessages(Liste** liste)
    {
        std::vector<std::intptr_t> v;
        for (Cellule* c = (*liste)->Debut; c != nullptr; c = c->suivant)
            v.push_back(reinterpret_cast<std::intptr_t>(c->donnee));
        return Ensemble(v, *liste, liste);
    }

    // Two items are shared when they have the same non-null definition, identical word information
    // byte for byte, the same correction and message list addresses, and the same class. The
    // address comparisons are meaningful only after CompacteAffiches has interned corrections and
    // lists. An item without a definition is not shared and gets its own copy.
    std::uint64_t Item(Affiche** item)
    {
        Affiche* x = *item;
        for (Affiche* y : affiches)
            if (y->maDefinition != nullptr && y->maDefinition == x->maDefinition &&
                std::memcmp(&y->monInfo, &x->monInfo, sizeof(sInfoMot)) == 0 &&
                y->DonneCorrection() == x->DonneCorrection() && y->DonneMessages() == x->DonneMessages() &&
                (dynamic_cast<AfficheErr*>(y) != nullptr) == (dynamic_cast<AfficheErr*>(x) != nullptr)) {
                *item = y;
                return 0;
            }
        // Only an item copied here enters the table. A copy made directly through Copie stays out
        // of it, so later words cannot match it.
        const std::uint64_t taille = Copie(item);
        affiches.push_back(*item);
        return taille;
    }

    // A copy of the item that is not shared: measuring keeps the item.
    std::uint64_t Copie(Affiche** item)
    {
        Affiche* x = *item;
        // The class decides both the size taken and the object built. Copying an AfficheErr as a
        // plain Affiche would lose its correction and messages.
        auto* err = dynamic_cast<AfficheErr*>(x);
        void* p = nullptr;
        const std::uint64_t taille = Prends(err != nullptr ? sizeof(AfficheErr) : sizeof(Affiche), &p);
        if (p != nullptr) {
            Affiche* copie = nullptr;
            if (err != nullptr) {
                auto* e = new (p) AfficheErr;
                // Correction, message list and merged words are copied as pointers. In the
                // building pass CompacteAffiches has already made them point into the display
                // pool, so the copy holds nothing from elsewhere through these three.
                e->maCorrection = err->maCorrection;
                e->mesMessages = err->mesMessages;
                copie = e;
            } else {
                copie = new (p) Affiche;
            }
            copie->maDefinition = x->maDefinition;
            copie->monInfo = x->monInfo;
            copie->mesMots = x->mesMots;
            copie->monNbMotsFusionnes = x->monNbMotsFusionnes;
            *item = copie;
        }
        return taille;
    }
};

// The records come in list order, the best ranked position being handled as position 0. Elsewhere
// an analysis is named by its index, which runs the other way: index = n - 1 - position. With
// three records, position 0 is index 2. A missing list gives an empty vector.
std::vector<sAnalyseEnregistree*> Affichage::DonneEnregistrements() const
{
    std::vector<sAnalyseEnregistree*> v;
    if (mesAnalyses != nullptr)
        for (Cellule* c = mesAnalyses->Debut; c != nullptr; c = c->suivant)
            v.push_back(static_cast<sAnalyseEnregistree*>(c->donnee));
    return v;
}

// Interns what the items refer to, not the items themselves, and writes the new pointers back into
// the recorded items. The order goes from the inside out: texts, then corrections and messages,
// then message lists, because each level is compared through the addresses of the level below.
// ConstruitChoix and Item need this done before they run.
std::uint64_t Affichage::CompacteAffiches(Interne& interne)
{
    std::uint64_t taille = 0;
    const std::vector<sAnalyseEnregistree*> enregistrements = DonneEnregistrements();
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        for (sAnalyseEnregistree* e : enregistrements) {
            // The tokens of a word share one item, so it is handled at its first token; doing it
            // for each token would count the array of merged words several times.
            if (!DebuteMotDans(e, t)) continue;
            Affiche* a = e->mesAffiches[t];
            if (a->EstFusionne()) {
                void* p = nullptr;
                // The array of merged words is taken whole for each item and is not interned,
                // unlike the texts it holds.
                taille += interne.Prends(sizeof(sMotAffiche) * static_cast<std::uint64_t>(a->monNbMotsFusionnes), &p);
                sMotAffiche* mots = a->mesMots;
                if (p != nullptr) {
                    mots = static_cast<sMotAffiche*>(p);
                    std::copy(a->mesMots, a->mesMots + a->monNbMotsFusionnes, mots);
                }
                // While measuring, the array is still the item's own, so its text pointers are
                // redirected in place; while building, it is the fresh copy.
                for (std::int32_t k = 0; k < a->monNbMotsFusionnes; ++k) taille += interne.Texte(&mots[k].monTexte);
                a->mesMots = mots;
            }
            auto* err = dynamic_cast<AfficheErr*>(a);
            // A plain item carries neither correction nor messages, so nothing more has to be
            // stored for it.
            if (err == nullptr) continue;
            if (err->maCorrection != nullptr) {
                // The text first: equal records hold the same text.
                taille += interne.Texte(&err->maCorrection->monTexte);
                taille += interne.Correction(&err->maCorrection);
            }
            if (err->mesMessages != nullptr) {
                for (Cellule* c = err->mesMessages->Debut; c != nullptr; c = c->suivant) {
                    auto* m = static_cast<typMessageDetection*>(c->donnee);
                    if (m == nullptr) continue;
                    taille += interne.Texte(&m->monTexte);
                    taille += interne.Texte(&m->monTexteComplementaire);
                    taille += interne.Message(&m);
                    // The cell must receive the interned message before ListeMessages reads the
                    // list, since that method compares lists by the addresses in their cells.
                    c->donnee = m;
                }
                taille += interne.ListeMessages(&err->mesMessages);
            }
        }
    }
    return taille;
}

// Takes one choice record with its per-choice arrays and its underline. Three choices take 6 bytes
// of error counts and 3 bytes of flags, each rounded up on its own. The arrays are sized here for
// good, so the number passed must cover the largest number of choices ActualiseChoix may later
// set.
std::uint64_t Affichage::CreeChoixMot(std::int16_t jeton, std::int16_t nbChoix, Interne& interne)
{
    // A word has no choice or some: never fewer than none.
    const std::size_t nombre = nbChoix > 0 ? static_cast<std::size_t>(nbChoix) : 0;
    void* p = nullptr;
    std::uint64_t taille = interne.Prends(sizeof(sChoixMot), &p);
    void* erreurs = nullptr;
    void* typo = nullptr;
    taille += interne.Prends(2 * std::uint64_t{nombre}, &erreurs);
    taille += interne.Prends(std::uint64_t{nombre}, &typo);
    // The underline is counted by hand because it does not come from Prends: below, either
    // CreeSouligne is given the pool or the same size is reserved directly.
    taille += Arrondi(static_cast<std::uint64_t>(CtrlCorr::kTailleSouligne));
    // Measuring ends here, before anything is created on the heap or written to the sentence.
    if (p == nullptr) return taille;
    auto* choix = new (p) sChoixMot;
    choix->monNbChoix = nbChoix;
    // This array comes from the heap and not from the pool, so freeing the pool does not release
    // it; LibereFormeAffichee must do so.
    choix->mesDetections = new Liste[nombre];
    choix->mesNbErreurs = static_cast<std::int16_t*>(erreurs);
    choix->mesTypoMasquee = static_cast<std::uint8_t*>(typo);
    std::fill_n(choix->mesNbErreurs, nombre, 0);
    std::fill_n(choix->mesTypoMasquee, nombre, 0);
    if (monCtrl != nullptr)
        choix->monSouligne = monCtrl->CreeSouligne(0, this, interne.tas, static_cast<std::uint16_t>(jeton));
    else
        interne.tas->Alloue(CtrlCorr::kTailleSouligne);
    // No group of identical detections yet.
    choix->maCleDetection = new void*(nullptr);
    // The table of choice records must already exist, which is why Compacte takes it before
    // calling ConstruitChoix.
    mesChoixMots[jeton] = choix;
    return taille;
}

// Decides for each token whether a choice record is needed. When the analyses agree, the word gets
// one choice if it has a correction or a message, and nothing otherwise. When they disagree, the
// analyses are grouped by correction, each group being one choice, and the groups are stored for
// the two display modes, with and without ambiguities.
std::uint64_t Affichage::ConstruitChoix(Interne& interne)
{
    std::uint64_t taille = 0;
    void* p1 = nullptr;
    void* p2 = nullptr;
    taille += interne.Prends(sizeof(Liste*) * static_cast<std::uint64_t>(monNbJetons), &p1);
    taille += interne.Prends(sizeof(Liste*) * static_cast<std::uint64_t>(monNbJetons), &p2);
    if (interne.tas != nullptr) {
        mesChoixAvecAmbig = static_cast<Liste**>(p1);
        mesChoixSansAmbig = static_cast<Liste**>(p2);
        std::fill_n(mesChoixAvecAmbig, monNbJetons, nullptr);
        std::fill_n(mesChoixSansAmbig, monNbJetons, nullptr);
    }
    const std::vector<sAnalyseEnregistree*> enregistrements = DonneEnregistrements();
    const auto n = static_cast<int>(enregistrements.size());
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        bool debut = false;
        bool accord = true;
        bool messages = false;
        // Reading record 0 is possible because Compacte returns early on an empty list.
        // Corrections are interned by now, so comparing addresses compares contents.
        const sCorrectionMot* premiere = enregistrements[0]->mesAffiches[t]->DonneCorrection();
        for (const sAnalyseEnregistree* e : enregistrements) {
            debut = debut || DebuteMotDans(e, t);
            accord = accord && e->mesAffiches[t]->DonneCorrection() == premiere;
            const Liste* l = e->mesAffiches[t]->DonneMessages();
            messages = messages || (l != nullptr && l->Grandeur > 0);
        }
        // A token at which no analysis starts a word lies inside a word for all of them, so it
        // gets no choice.
        if (!debut) continue;
        if (accord) {
            if (premiere == nullptr && !messages) continue;
            // No list of sets is stored for an agreed word. The null entry is read by
            // ActualiseChoix as one single choice.
            taille += CreeChoixMot(t, 1, interne);
            continue;
        }
        // The sets of analyses giving the word the same correction, each in
        // the ranked list's order, the sets by their first index.
        std::vector<std::vector<std::intptr_t>> ensembles;
        // Going through positions from 0 gives falling indices inside each set. With n = 3 and
        // positions 0 and 2 giving the same correction, the sets are first {2, 0} and {1}, and
        // sorting by first index gives {1} and then {2, 0}.
        for (int p = 0; p < n; ++p) {
            const std::intptr_t index = n - 1 - p;
            const sCorrectionMot* c = enregistrements[static_cast<std::size_t>(p)]->mesAffiches[t]->DonneCorrection();
            bool place = false;
            for (auto& ens : ensembles) {
                // The first index of a set stands for the whole set; n - 1 - index turns it back
                // into a position in the records.
                if (enregistrements[static_cast<std::size_t>(n - 1 - ens[0])]->mesAffiches[t]->DonneCorrection() == c) {
                    ens.push_back(index);
                    place = true;
                    break;
                }
            }
            if (!place) ensembles.push_back({index});
        }
        std::stable_sort(ensembles.begin(), ensembles.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
        // The inner sets are interned first, then the list of their addresses, so that words with
        // the same split share both levels. The size is added to the running total through the
        // captured reference.
        auto interneListe = [&](const std::vector<std::vector<std::intptr_t>>& liste) {
            std::vector<std::intptr_t> pointeurs;
            for (const auto& ens : liste) {
                Liste* l = nullptr;
                taille += interne.Ensemble(ens, nullptr, &l);
                pointeurs.push_back(reinterpret_cast<std::intptr_t>(l));
            }
            Liste* l = nullptr;
            taille += interne.Ensemble(pointeurs, nullptr, &l);
            return l;
        };
        Liste* avec = interneListe(ensembles);
        if (interne.tas != nullptr) mesChoixAvecAmbig[t] = avec;
        // The same sets, keeping only analyses whose weight is 1. Order is preserved and a set
        // left empty disappears: from {1} and {2, 0}, with analysis 2 not kept, there remain {1}
        // and {0}.
        std::vector<std::vector<std::intptr_t>> retenus;
        for (const auto& ens : ensembles) {
            std::vector<std::intptr_t> r;
            for (const std::intptr_t i : ens)
                if (enregistrements[static_cast<std::size_t>(n - 1 - i)]->monPoids == 1) r.push_back(i);
            if (!r.empty()) retenus.push_back(std::move(r));
        }
        // With one set or none left there is nothing to choose between, so the entry stays null
        // and the word has a single choice in this mode.
        if (retenus.size() > 1) {
            Liste* sans = interneListe(retenus);
            if (interne.tas != nullptr) mesChoixSansAmbig[t] = sans;
        }
        // The count comes from the full sets. The filtered list cannot hold more, so the arrays
        // are large enough in both modes.
        taille += CreeChoixMot(t, static_cast<std::int16_t>(ensembles.size()), interne);
    }
    return taille;
}

// Builds the sentence marks, at most three of them whatever the number of positions. The list
// header and nodes are added from the measured costs, since the list takes them from the pool by
// itself.
std::uint64_t Affichage::CreeMarquesPhrase(const Liste* positions, Interne& interne)
{
    const CoutsListe& couts = DonneCoutsListe();
    std::uint64_t taille = couts.entete;
    if (interne.tas != nullptr) mesSoulignesPhrase = new (interne.tas) Liste(interne.tas);
    int k = 0;
    for (const Cellule* c = positions->Debut; c != nullptr && k < 3; c = c->suivant, ++k) {
        taille += Arrondi(static_cast<std::uint64_t>(CtrlCorr::kTailleSouligne)) + couts.noeud;
        if (interne.tas == nullptr) continue;
        // The cell's data is the position itself stored as a pointer value, not the address of a
        // position.
        const auto position = static_cast<std::uint16_t>(reinterpret_cast<std::intptr_t>(c->donnee));
        Souligne* s = monCtrl != nullptr ? monCtrl->CreeSouligne(1, this, interne.tas, position) : nullptr;
        // Without an underline the counted space is still taken, and a null enters the list, which
        // is why LibereFormeAffichee tests each cell.
        if (s == nullptr) interne.tas->Alloue(CtrlCorr::kTailleSouligne);
        mesSoulignesPhrase->AjouteFin(s);
    }
    return taille;
}

// Adds one packed range per word and per preference identifier of its messages. The first token is
// in bits 0 to 8, the token after the last in bits 9 to 17, and the identifier starts at bit 18. A
// word on tokens 2 and 3 with identifier 5 gives 2 + 4 * 512 + 5 * 262144 = 1312770.
void Affichage::NotePlagesDetections(const sAnalyseEnregistree* e, std::vector<std::uint32_t>& plages) const
{
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        if (!DebuteMotDans(e, t)) continue;
        const Liste* l = e->mesAffiches[t]->DonneMessages();
        if (l == nullptr || l->Grandeur == 0) continue;
        std::int16_t fin = static_cast<std::int16_t>(t + 1);
        while (fin < monNbJetons && e->mesAffiches[fin] == e->mesAffiches[t]) ++fin;
        // A set, so that two messages of the word leading to the same identifier give one range.
        std::set<std::uint16_t> ids;
        for (const Cellule* c = l->Debut; c != nullptr; c = c->suivant)
            if (c->donnee != nullptr)
                DonnePrefsDuTypeAlerte(static_cast<const typMessageDetection*>(c->donnee)->monNoMessage, ids);
        for (const std::uint16_t id : ids)
            plages.push_back((static_cast<std::uint32_t>(t) & 0x1FF) |
                             ((static_cast<std::uint32_t>(fin) & 0x1FF) << 9) | (static_cast<std::uint32_t>(id) << 18));
    }
}

// Called with false it returns the bytes needed; called with true it writes into the display pool,
// which must already exist. Both passes run the same steps in the same order. Measuring is not
// free of effects: it redirects pointers in the recorded analyses to their first equal record and
// sets the number of analyses.
std::uint64_t Affichage::Compacte(bool construit)
{
    if ((mesEtats & kAnalyseComplete) == 0 || (mesEtats & kSansAnalyse) != 0 || mesAnalyses == nullptr ||
        mesAnalyses->Grandeur == 0)
        return 0;
    // The tables are new for each pass. Reusing those of the measuring pass would make the
    // building pass find matches outside the display pool and copy nothing.
    Interne interne;
    interne.tas = construit ? monTasAffichage : nullptr;
    const std::vector<sAnalyseEnregistree*> enregistrements = DonneEnregistrements();
    const auto n = static_cast<std::int16_t>(enregistrements.size());
    monNbAnalyses = n;
    // 1.
    std::uint64_t taille = CompacteAffiches(interne);
    // 2.
    void* p = nullptr;
    taille += interne.Prends(sizeof(sChoixMot*) * static_cast<std::uint64_t>(monNbJetons), &p);
    if (construit) {
        mesChoixMots = static_cast<sChoixMot**>(p);
        std::fill_n(mesChoixMots, monNbJetons, nullptr);
    }
    taille += ConstruitChoix(interne);
    taille += interne.Prends(sizeof(sAnalyseAffichee) * static_cast<std::uint64_t>(n), &p);
    if (construit) {
        mesAnalysesAffichees = static_cast<sAnalyseAffichee*>(p);
        // The pool gives raw memory, so each entry is constructed in place before being filled.
        for (std::int16_t i = 0; i < n; ++i) new (&mesAnalysesAffichees[i]) sAnalyseAffichee;
    }
    // 3.
    const Liste* discontinuites = nullptr;
    for (std::int16_t pos = 0; pos < n; ++pos) {
        const sAnalyseEnregistree* e = enregistrements[static_cast<std::size_t>(pos)];
        const auto index = static_cast<std::int16_t>(n - 1 - pos);
        // Sentence marks come from the current analysis alone, so the discontinuities of the
        // others are passed over.
        if (index == monAnalyseCourante) discontinuites = e->mesListeArbre1;
        std::vector<std::uint32_t> plages;
        if (e->mesListeArbre2 != nullptr)
            for (const Cellule* c = e->mesListeArbre2->Debut; c != nullptr; c = c->suivant)
                plages.push_back(*static_cast<const std::uint32_t*>(c->donnee));
        // The detection ranges follow those already recorded, and must be added before the array
        // is sized from the vector.
        NotePlagesDetections(e, plages);
        void* affiches = nullptr;
        void* tableau = nullptr;
        taille += interne.Prends(sizeof(Affiche*) * static_cast<std::uint64_t>(monNbJetons), &affiches);
        taille += interne.Prends(sizeof(std::uint32_t) * plages.size(), &tableau);
        if (!construit) continue;
        sAnalyseAffichee& a = mesAnalysesAffichees[index];
        a.monArbre = e->monArbre;
        a.mesAffiches = static_cast<Affiche**>(affiches);
        std::fill_n(a.mesAffiches, monNbJetons, nullptr);
        a.estRetenue = e->monPoids;
        a.monNbPlages = static_cast<std::int16_t>(plages.size());
        a.mesPlagesPrismes = static_cast<std::uint32_t*>(tableau);
        std::copy(plages.begin(), plages.end(), a.mesPlagesPrismes);
    }
    // 4.
    if (discontinuites != nullptr && discontinuites->Grandeur > 0) taille += CreeMarquesPhrase(discontinuites, interne);
    // 5. Two neighbouring words of one analysis never share an item, even
    // equal ones (the same reading written twice): tokens that share an item
    // are one word.
    std::vector<Affiche*> precedents(static_cast<std::size_t>(n), nullptr);
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        for (std::int16_t pos = 0; pos < n; ++pos) {
            sAnalyseEnregistree* e = enregistrements[static_cast<std::size_t>(pos)];
            if (!DebuteMotDans(e, t)) continue;
            Affiche* item = e->mesAffiches[t];
            // While measuring, the item may become an earlier recorded one; while building, a pool
            // copy. Both passes then make the same comparison with the previous word.
            taille += interne.Item(&item);
            if (item == precedents[static_cast<std::size_t>(pos)]) {
                // Starts again from the recorded item, because Item has replaced the pointer with
                // the shared one. For the same word written three times, the first use is shared,
                // the second gets its own copy, and the third can share the first again, as its
                // neighbour is the copy.
                item = e->mesAffiches[t];
                taille += interne.Copie(&item);
            }
            precedents[static_cast<std::size_t>(pos)] = item;
            if (!construit) continue;
            Affiche** cible = mesAnalysesAffichees[n - 1 - pos].mesAffiches;
            // All the tokens of the word receive the same pointer, so word limits can again be
            // read from the change of pointer.
            for (std::int16_t u = t; u < monNbJetons && e->mesAffiches[u] == e->mesAffiches[t]; ++u) cible[u] = item;
        }
    }
    return taille;
}

// Undoes what Compacte built. The heap parts are deleted and the pool objects destroyed while the
// pool still exists, since the records that lead to them live in it. A second call does nothing,
// as the pointers are null by then.
void Affichage::LibereFormeAffichee()
{
    // The choice records' detection lists and group cells are on the heap;
    // the records, underlines and marks live in the display pool.
    if (mesChoixMots != nullptr) {
        for (std::int16_t i = 0; i < monNbJetons; ++i) {
            sChoixMot* choix = mesChoixMots[i];
            if (choix == nullptr) continue;
            delete[] choix->mesDetections;
            choix->mesDetections = nullptr;
            // The cast gives back the type used when the cell was created, which delete needs.
            delete static_cast<void**>(choix->maCleDetection);
            choix->maCleDetection = nullptr;
            // The destructor is called alone, without delete, because the memory belongs to the
            // pool.
            if (choix->monSouligne != nullptr) choix->monSouligne->~Souligne();
            choix->monSouligne = nullptr;
        }
    }
    if (mesSoulignesPhrase != nullptr) {
        for (Cellule* c = mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant)
            if (c->donnee != nullptr) static_cast<Souligne*>(c->donnee)->~Souligne();
    }
    mesChoixMots = nullptr;
    mesSoulignesPhrase = nullptr;
    mesChoixAvecAmbig = nullptr;
    mesChoixSansAmbig = nullptr;
    mesChoixCourants = nullptr;
    mesAnalysesAffichees = nullptr;
    // This must come last: the choice table and the marks read above are inside this pool.
    delete monTasAffichage;
    monTasAffichage = nullptr;
}

// Brings the choice records in line with the ambiguity setting. It selects the list of sets to
// use, moves off an analysis that is not kept when ambiguities are hidden, then recomputes for
// each word the number of choices and the rank of the applied one. The current choice goes back to
// 0.
void Affichage::ActualiseChoix()
{
    if ((mesEtats & kAnalyseComplete) == 0 || (mesEtats & kSansAnalyse) != 0 || mesChoixMots == nullptr) return;
    // The low bit selects one of two sets of quick settings. Without a controller, ambiguities are
    // shown.
    const bool ambig =
        monCtrl == nullptr || monCtrl->mesReglagesRapides[monCtrl->monJeuReglages & 1].afficherAmbiguites != 0;
    // The range test comes first, so -1 for no analysis answers false without reading the table.
    auto retenue = [&](int i) { return i >= 0 && i < monNbAnalyses && mesAnalysesAffichees[i].estRetenue != 0; };
    if (ambig) {
        mesChoixCourants = mesChoixAvecAmbig;
    } else {
        mesChoixCourants = mesChoixSansAmbig;
        if (!retenue(monAnalyseCourante))
            for (int i = monNbAnalyses - 1; i >= 0; --i)
                if (retenue(i)) {
                    // The search goes down from the highest index, which is the first record in
                    // the list. If no analysis is kept, the current one stays.
                    monAnalyseCourante = static_cast<std::int16_t>(i);
                    break;
                }
    }
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        sChoixMot* choix = mesChoixMots[t];
        if (choix == nullptr) continue;
        if (choix->monSouligne != nullptr) choix->monSouligne->MarqueModifie();
        const Liste* ensembles = mesChoixCourants != nullptr ? mesChoixCourants[t] : nullptr;
        // A null entry means one choice, either because the analyses agree or because too few sets
        // remain in this mode.
        choix->monNbChoix = static_cast<std::int16_t>(ensembles != nullptr ? ensembles->Grandeur : 1);
        choix->monChoixCourant = 0;
        // The rank says what is applied: -1 for nothing, -2 for a correction from an analysis now
        // hidden, and otherwise the position of the set holding the applied analysis.
        if (choix->monAnalyseAppliquee == -1) {
            choix->monChoixApplique = -1;
        } else if (!ambig && !retenue(choix->monAnalyseAppliquee)) {
            choix->monChoixApplique = -2;
        } else if (ensembles == nullptr || ensembles->Grandeur <= 1) {
            choix->monChoixApplique = 0;
        } else {
            std::int16_t rang = 0;
            // With the sets {1} and {2, 0} and analysis 0 applied, the first set does not hold it
            // and the second does, so the rank is 1.
            for (const Cellule* c = ensembles->Debut; c != nullptr; c = c->suivant, ++rang) {
                bool trouve = false;
                for (const Cellule* i = static_cast<const Liste*>(c->donnee)->Debut; i != nullptr; i = i->suivant)
                    trouve = trouve || reinterpret_cast<std::intptr_t>(i->donnee) == choix->monAnalyseAppliquee;
                if (trouve) break;
            }
            choix->monChoixApplique = rang;
        }
    }
}
