/*
 * Each lookup takes two steps: the automaton turns a text or pattern into numbered words, then
 * LisEnregistrements turns each number into records. ChercheMot and DonneFormesParNumero do both
 * in one call with monFichier. Recherche stores the favoured category and the spelling preference
 * in atomic members, then launches the walk; RecoisResultats picks them up on the search thread,
 * reads through monFichierFil and hands over mesResultats. The constructor ends with both record
 * readers or with a closed search, and the destructor stops the automaton before it closes them.
 */
#include "dictionaries/RechercheDicoZaduzodu.h"

#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "settings/PrefsEnMemoire.h"

namespace bdx {

namespace {

constexpr uint32_t kCategVerbe = 151;

UniChaine Ascii(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

// An exception while opening becomes a null pointer, so the constructor can go on with a closed
// search instead of throwing.
std::unique_ptr<FichierIndexe> OuvreEnregistrements(const UniChemin& chemin, uint32_t decalage)
{
    auto fichier = std::make_unique<FichierIndexe>();
    try {
        fichier->Ouvre(chemin, decalage);
    } catch (...) {
        return nullptr;
    }
    return fichier;
}

// Compared position by position: the same codes in another order count as different.
bool MemesFlexions(const InfoPourFormeDico& a, const InfoPourFormeDico& b)
{
    if (a.mesNosFlexions.DonneTaille() != b.mesNosFlexions.DonneTaille()) return false;
    for (unsigned long i = 0; i < a.mesNosFlexions.DonneTaille(); ++i)
        if (a.mesNosFlexions[i] != b.mesNosFlexions[i]) return false;
    return true;
}

}  // namespace

RechercheDicoZaduzodu::RechercheDicoZaduzodu(const UniChemin& chemin, ReceveurRechercheDico* receveur, int nombre)
    : RechercheDico(receveur, nombre), monAutomate(std::make_unique<AutomateAcycliqueMin>(chemin, 0))
{
    monAutomate->MetsReceveur(this);
    monAutomate->MetsMarqueurFin(true);
    if (monAutomate->EstOuvert()) {
        monFichier = OuvreEnregistrements(chemin, monAutomate->DonneLongueur());
        if (monFichier) monFichierFil = OuvreEnregistrements(chemin, monAutomate->DonneLongueur());
        // Both readers or neither. EstOuvert looks at monFichier alone, so dropping it here keeps
        // RecoisResultats from ever using a null monFichierFil.
        if (!monFichierFil) monFichier.reset();
    }
}

RechercheDicoZaduzodu::~RechercheDicoZaduzodu()
{
    // The search thread reads the records: it ends first.
    monAutomate.reset();
    if (monFichier) monFichier->Ferme();
    if (monFichierFil) monFichierFil->Ferme();
}

void RechercheDicoZaduzodu::ImposeRectifieePreferee(bool rectifiee)
{
    // From then on the settings are no longer consulted, as nothing here restores -1. A request
    // already launched keeps the preference it copied.
    maRectifieeImposee = rectifiee ? 1 : 0;
}

bool RechercheDicoZaduzodu::RectifieePreferee() const
{
    // Loaded once, so that the two tests below see the same value even if another thread changes
    // it in between.
    const int imposee = maRectifieeImposee;
    if (imposee >= 0) return imposee == 1;
    _Reglages reglages;
    DonnePrefsEnVigueur().CopieReglages(reglages);
    return reglages.rectification.PrefereRectifiee();
}

bool RechercheDicoZaduzodu::LisEnregistrements(FichierIndexe& fichier, uint32_t numero, ListeInfoPourFormeDico& sortie)
{
    uint64_t nombre = 0;
    if (!fichier.PositionneSurEnregistrement(numero, nombre)) return false;
    for (uint64_t i = 0; i < nombre; ++i) {
        InfoPourFormeDico info;
        // The first unreadable record ends the reading but keeps those before it. With a count of
        // 3, a failure on the second record leaves one in the list and returns true; a failure on
        // the first returns false.
        if (!info.Lis(fichier)) return i > 0;
        sortie.AjouteFin(info);
    }
    return true;
}

bool RechercheDicoZaduzodu::DonneFormesParNumero(uint32_t numero, ListeInfoPourFormeDico& sortie)
{
    if (!EstOuvert()) return false;
    MotTrouve mot;
    if (!monAutomate->DonneMotParNumero(numero, mot)) return false;
    ListeInfoPourFormeDico lus(16);
    // The result is ignored on purpose of the contract: a known number without readable records
    // still gives true, with nothing appended.
    LisEnregistrements(*monFichier, numero, lus);
    for (unsigned long i = 0; i < lus.DonneTaille(); ++i) {
        lus[i].maForme = mot.monMot;
        AjouteFormeResultat(sortie, lus[i]);
    }
    return true;
}

void RechercheDicoZaduzodu::ChercheMot(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux,
                                       uint32_t max)
{
    if (!EstOuvert()) return;
    // Only the low five bits go to the automaton; 0x20 and 0x80 are applied to the records below.
    // Flags 0xA1 thus give a comparison of 0x01.
    const uint32_t comparaison = drapeaux & kMasqueComparaison;
    ListeMotsTrouves trouves;
    const int n = motif.Longueur();
    // "{}" has length 2 and goes to the automaton as an ordinary pattern. For "{mot}", n is 5 and
    // the word is the 3 characters from index 1.
    if (n > 2 && motif[0] == u'{' && motif[n - 1] == u'}') {
        const UniChaine mot = motif.SousChaine(1, n - 2);
        // "{mot}" asks for "?ot", "m?t" and "mo?", and "mot" itself matches all three. The set of
        // word and number pairs lets it into the list once.
        std::set<std::pair<std::u16string, uint32_t>> deja;
        for (int i = 0; i < mot.Longueur(); ++i) {
            const UniChaine joker = mot.SousChaine(0, i) + Ascii("?") + mot.SousChaine(i + 1);
            ListeMotsTrouves ceux;
            monAutomate->ChercheMotif(joker, ceux, comparaison, max);
            for (const MotTrouve& t : ceux)
                if (deja.emplace(std::u16string(t.monMot.Vue()), t.monNumero).second) trouves.AjouteFin(t);
            // Tested between positions only, so the list can pass max: with max 10, 8 words after
            // one position and 5 new ones at the next leave 13.
            if (max != 0 && trouves.DonneNombre() >= max) break;
        }
    } else {
        monAutomate->ChercheMotif(motif, trouves, comparaison, max);
    }
    ListeInfoPourFormeDico lus(16);
    for (const MotTrouve& t : trouves) {
        // The list is reused from word to word; without this, the records of earlier words would
        // come out again under the form of this one.
        lus.Vide();
        LisEnregistrements(*monFichier, t.monNumero, lus);
        for (unsigned long i = 0; i < lus.DonneTaille(); ++i) {
            InfoPourFormeDico& info = lus[i];
            const bool garde = (drapeaux & kAvecCachees) != 0 ||
                               (EstFormeVisible(info) && ((drapeaux & kSeulementCourantes) == 0 ||
                                                          (info.booleens & InfoPourFormeDico::kCourante)));
            if (!garde) continue;
            info.maForme = t.monMot;
            AjouteFormeResultat(sortie, info);
        }
    }
}

void RechercheDicoZaduzodu::Recherche(const UniChaine& texte, uint32_t categorieFavorisee)
{
    // Only the low 16 bits are kept: 0x10097 becomes 0x97.
    maCategorieFavorisee = categorieFavorisee & 0xFFFF;
    // The settings are read here, on the caller's thread.
    maRectifieePourRecherche = RectifieePreferee();
    ListeT<UniChaine> mots;
    // The typed text must stay first, since RecoisResultats takes mots[0] as the pattern to rank
    // against. The variant follows it: "Saint-Malo" adds "St-Malo" and the reverse.
    mots.AjouteFin(texte);
    if (texte.CommencePar(Ascii("Saint"), UniChaine::kOptionCasse))
        mots.AjouteFin(Ascii("St") + texte.SousChaine(5));
    else if (texte.CommencePar(Ascii("St"), UniChaine::kOptionCasse))
        mots.AjouteFin(Ascii("Saint") + texte.SousChaine(2));
    if (!EstOuvert()) {
        // Nothing to walk: the answer, empty, comes at once.
        mesResultats.Vide();
        // In this case the receiver runs on the caller's thread, before Recherche returns.
        monMotif = texte;
        if (monReceveur) monReceveur->RecoisResultatsRecherche(this, monMotif, mesResultats);
        return;
    }
    OptionsAutomate options;
    options.drapeaux =
        OptionsAutomate::kSansAccents | OptionsAutomate::kSansCasse | OptionsAutomate::kBlancsEtPonctNormalises;
    // Launched last: the search thread may read the category and the preference as soon as it has
    // results, so both must already be stored.
    monAutomate->LanceRecherche(mots, options, 0);
}

void RechercheDicoZaduzodu::RecoisResultats(const ListeT<UniChaine>& mots, const ListeMotsTrouves& resultats)
{
    // Polled for each word, for each group and on both sides of the final transfer, so a
    // superseded request stops early and leaves without calling the receiver.
    auto annulee = [&] { return monAutomate->RechercheAnnulee(); };
    mesResultats.Vide();
    monMotif = mots.DonneTaille() > 0 ? mots[0] : UniChaine();
    // A negative monNombre becomes 0 instead of wrapping to a huge unsigned count.
    const unsigned long n = monNombre > 0 ? static_cast<unsigned long>(monNombre) : 0;
    // The ranking depends on the typed text, so monMotif has to be set before this.
    ListePrioriteFormes meilleurs{CompareInfoPourFormeDico(monMotif, maCategorieFavorisee)};

    // The groups, in the order of their first form met.
    std::vector<std::vector<InfoPourFormeDico>> groupes;
    // Maps a group number to its index in groupes. Numbers met as 40, 7, 40 give indices 0, 1, 0:
    // emplace leaves an existing entry alone, and a new one takes the index of the vector added
    // next.
    std::unordered_map<uint32_t, size_t> indices;
    ListeInfoPourFormeDico lus(16);
    for (const MotTrouve& t : resultats) {
        if (annulee()) return;
        lus.Vide();
        LisEnregistrements(*monFichierFil, t.monNumero, lus);
        for (unsigned long i = 0; i < lus.DonneTaille(); ++i) {
            InfoPourFormeDico& info = lus[i];
            // Dropped before grouping, so such a record can neither stand for its group nor lend
            // it codes or an ending.
            if ((info.booleens & (InfoPourFormeDico::kCachee2 | InfoPourFormeDico::kCachee3)) || info.maCateg == 38)
                continue;
            info.maForme = t.monMot;
            // A record without a representative is filed under its own number, the one its
            // relatives point to: record 500 with 0 and record 812 with 500 share group 500.
            const uint32_t groupe = info.monNoMotRepresentant != 0 ? info.monNoMotRepresentant : info.monNoMot;
            auto [it, nouveau] = indices.emplace(groupe, groupes.size());
            if (nouveau) groupes.emplace_back();
            groupes[it->second].push_back(info);
        }
    }

    // Read once, so that a newer Recherche changing the member midway cannot mix two preferences
    // in one answer.
    const bool rectifiee = maRectifieePourRecherche;
    std::vector<const InfoPourFormeDico*> a, b;
    for (const auto& groupe : groupes) {
        if (annulee()) return;
        a.clear();
        b.clear();
        for (const InfoPourFormeDico& info : groupe) {
            // A record with both flags enters both lists, and one with neither enters none. The
            // pointers stay valid because groupes no longer changes.
            if (info.booleens & InfoPourFormeDico::kTraditionnelle) a.push_back(&info);
            if (info.booleens & InfoPourFormeDico::kRectifiee) b.push_back(&info);
        }
        // The preferred spelling when the group has it, otherwise the other one.
        const std::vector<const InfoPourFormeDico*>& l = rectifiee ? (b.empty() ? a : b) : (a.empty() ? b : a);
        if (l.empty()) continue;
        // The first record's category decides for the whole group.
        if (l[0]->maCateg == kCategVerbe) {
            // The form typed, else the one whose codes rank first.
            const InfoPourFormeDico* choix = l[0];
            for (size_t i = 1; i < l.size(); ++i) {
                const bool egalChoix = choix->maForme == monMotif;
                const bool egal = l[i]->maForme == monMotif;
                // The strict comparison keeps the earlier record on a tie: ranks 4, 2, 2 with no
                // form equal to the typed text choose the second.
                if ((egal && !egalChoix) || (egal == egalChoix && RangFlexions(*l[i]) < RangFlexions(*choix)))
                    choix = l[i];
            }
            meilleurs.Insere(*choix, n);
            continue;
        }
        // The shortest form, shown with the ending of the longest when that
        // one extends it, and the union of their first codes.
        const InfoPourFormeDico* court = l[0];
        const InfoPourFormeDico* longue = l[0];
        uint8_t combine = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            const InfoPourFormeDico* r = l[i];
            // Done before the skip of index 0, so the first record counts too: first codes 1 and 2
            // combine into 3.
            if (r->mesNosFlexions.DonneTaille() > 0) combine |= r->mesNosFlexions[0];
            if (i == 0) continue;
            const int lg = r->maForme.Longueur();
            if (lg < court->maForme.Longueur() || (lg == court->maForme.Longueur() && r->maForme.CommencePar(monMotif)))
                court = r;
            if (lg > longue->maForme.Longueur()) longue = r;
        }
        // "petit" and "petite" with different codes give "petit" with the ending "e". "beau" and
        // "belle" give "beau" alone, as the longer form does not extend the shorter. A single
        // record is both shortest and longest, has equal codes and goes out unchanged.
        if (longue->maForme.CommencePar(court->maForme) && !MemesFlexions(*longue, *court)) {
            InfoPourFormeDico propose = *court;
            propose.maTerminaison = longue->maForme.SousChaine(court->maForme.Longueur());
            if (propose.mesNosFlexions.DonneTaille() == 0)
                propose.mesNosFlexions.AjouteFin(combine);
            else
                propose.mesNosFlexions[0] = combine;
            AjouteFormeResultat(meilleurs, propose, n);
        } else {
            AjouteFormeResultat(meilleurs, *court, n);
        }
    }
    if (annulee()) return;
    VideDansListe(meilleurs, mesResultats);
    if (annulee()) return;
    if (monReceveur) monReceveur->RecoisResultatsRecherche(this, monMotif, mesResultats);
}

}  // namespace bdx
