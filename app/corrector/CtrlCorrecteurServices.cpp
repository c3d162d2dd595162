// What the corrector window and its panels ask of the controller: the
// commands of a menu, the rows of the prism tree, the texts and counts of a
// prism, the rows of the statistics panels, a few settings and state
// changes, the longest matched run and the reading of one block of host
// text.

#include <cstring>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/TraitementMultiple.h"
#include "app/corrector/sBloc.h"
#include "app/corrector/sStats.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/parse/DescriptionsPrismes.h"
#include "engine/parse/TableInfoPrismes.h"
#include "engine/words/CellulePhrase.h"
#include "settings/Prefs.h"

namespace {

constexpr std::uint16_t kPrismeTitreGroupe = 0x01;
constexpr std::uint16_t kPremierPrismeArbre = 69;
constexpr std::uint16_t kPrismeCorrectionRacine = 69;
constexpr std::uint16_t kPrismeDetections = 70;
constexpr std::uint16_t kPrismeFavoris = 331;

std::uint8_t SectionDe(std::uint16_t prisme)
{
    if (prisme <= 163) return 0;
    if (prisme <= 205) return 1;
    if (prisme <= 215) return 2;
    if (prisme <= 330) return 3;
    return 4;
}

}  // namespace

std::uint32_t CtrlCorrecteur::DonneCommandesMenu(std::uint8_t sorte, std::uint32_t* actives) const
{
    const std::uint32_t a = mesCommandesActives;
    const std::uint32_t m = a | mesCommandesForcees;
    std::uint32_t r = m;
    switch (sorte) {
        case 0:
            r = m & ~kCmdChoisisPrisme;
            if ((a & kCmdChoixCas) == 0) r &= ~kCmdChoixCas;
            if ((a & kCmdOteChoixCas) == 0) r &= ~kCmdOteChoixCas;
            break;
        case 1: r = m & 125858287u; break;
        case 2: {
            r = m & 4463u;
            const Prefs* prefs = Prefs::DonneInstance();
            const bool prefereCas = prefs != nullptr && prefs->detectionsMultiples != 0;
            if (prefereCas) {
                if ((r & kCmdCasIdentiques) != 0) r &= ~kCmdCasSeul;
            } else if ((r & kCmdCasSeul) != 0) {
                r &= ~kCmdCasIdentiques;
            }
            break;
        }
        case 3: r = a & kCmdOteChoixCas; break;
        case 4: r = m & 47u; break;
        case 5: r = m & 455u; break;
        default: break;
    }
    if (actives != nullptr) *actives = a & r;
    return r;
}

bool CtrlCorrecteur::PrismeSuivantArbre(sLignePrisme* ligne)
{
    if (ligne == nullptr) return false;
    int n = 0;
    if (ligne->prisme == sLignePrisme::kDebut) {
        n = kPremierPrismeArbre;
    } else {
        n = ligne->prisme + 1;
        while (n < kNbPrismes && TableInfoPrismes[n].estSousPrisme != 0) ++n;
    }
    if (n < kPremierPrismeArbre || n >= kNbPrismes) return false;
    const InfoPrisme& info = TableInfoPrismes[n];
    const auto prisme = static_cast<std::uint16_t>(n);
    ligne->prisme = prisme;
    ligne->section = SectionDe(prisme);
    ligne->niveau = info.niveau;
    ligne->aDesEnfants = n + 1 < kNbPrismes && TableInfoPrismes[n + 1].niveau == info.niveau + 1 &&
                         TableInfoPrismes[n + 1].estSousPrisme != 1;
    ligne->estTitreGroupe = (info.drapeaux & kPrismeTitreGroupe) != 0;
    ligne->idUnique = info.idUnique;
    ligne->libelle = info.libelle != nullptr ? info.libelle : "";
    ligne->estCorrection = prisme == kPrismeCorrectionRacine;
    ligne->peutEtreChoisi = !ligne->aDesEnfants && prisme != kPrismeDetections && prisme != kPrismeFavoris;
    ligne->peutEtreFavori = !ligne->aDesEnfants && prisme != kPrismeFavoris;
    maTableIdentifiants[info.idUnique] = prisme;
    return true;
}

const char* CtrlCorrecteur::DonneNomPrisme(std::uint16_t prisme) const
{
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    return info != nullptr && info->identifiant != nullptr ? info->identifiant : "";
}

UniChaine CtrlCorrecteur::DonneDescriptionPrisme(std::uint16_t prisme) const
{
    if (prisme != 1 && (prisme < kPremierPrismeArbre || prisme > kPrismeFavoris)) return UniChaine();
    return UniChaine(DonneDescriptionDuPrisme(prisme), UniChaine::kCodageUTF8);
}

std::uint16_t CtrlCorrecteur::DonnePrismeParIdentifiant(std::uint16_t identifiant) const
{
    for (int n = 1; n < kNbPrismes; ++n)
        if (TableInfoPrismes[n].idUnique == identifiant) return static_cast<std::uint16_t>(n);
    return 0;
}

std::uint32_t CtrlCorrecteur::DonneOccurrencesPrisme(std::uint16_t prisme) const
{
    if (prisme >= sStats::kNbPrismes) return 0;
    return static_cast<std::uint32_t>(mesStats.tabOccurPrisme[prisme]);
}

std::uint32_t CtrlCorrecteur::DonneIdentifiantFavori(const sPrismeFavori* favori)
{
    return favori != nullptr ? favori->valeur : 0;
}

void CtrlCorrecteur::ChangeReglage(std::uint16_t numero, long valeur)
{
    if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr) prefs->ChangeReglage(numero, valeur, 0, 0);
}

bool CtrlCorrecteur::EstMotChoisi(const sNoMotCateg* mot) const
{
    return mot != nullptr && mesMotsChoisis.contains(*mot);
}

void CtrlCorrecteur::MetsTexteRecherche(const UniChaine& texte)
{
    if (texte == monTexteRecherche) return;
    monTexteRecherche = InterfaceAnalex::NormaliseRecherche(texte);
}

void CtrlCorrecteur::ActualiseTousSoulignements()
{
    if (mesAffichages == nullptr) return;
    for (const Cellule* c = mesAffichages->Debut; c != nullptr; c = c->suivant)
        if (auto* a = static_cast<Affichage*>(c->donnee); a != nullptr) a->ActualiseSoulignements();
}

void CtrlCorrecteur::AjouteLigneStats(std::uint32_t occurrences, sLignesStats& lignes, bool compter,
                                      std::uint16_t prisme, const char* singulier, const char* pluriel) const
{
    if (!compter) occurrences = 0;
    sLigneStats ligne;
    ligne.occurrences = occurrences;
    ligne.texte = UniChaine(occurrences < 2 ? singulier : pluriel, UniChaine::kCodageUTF8);
    ligne.prisme = prisme;
    lignes.lignes.push_back(std::move(ligne));
    if (compter) {
        lignes.total += occurrences;
        ++lignes.nombre;
    }
}

void CtrlCorrecteur::DonneLignesTemps(sLignesStats& lignes) const
{
    static constexpr struct {
        std::uint16_t prisme;
        const char* texte;
    } kTemps[] = {{212, "présent"}, {213, "passé"}, {214, "futur"}};
    for (const auto& t : kTemps)
        AjouteLigneStats(DonneOccurrencesPrisme(t.prisme), lignes, true, t.prisme, t.texte, t.texte);
}

void CtrlCorrecteur::DonneLignesCategories(sLignesStats& lignes, bool tout) const
{
    static constexpr struct {
        std::uint16_t prisme;
        const char* singulier;
        const char* pluriel;
    } kCategories[] = {
        {218, "nom propre", "noms propres"},    {219, "nom commun", "noms communs"},
        {220, "adjectif", "adjectifs"},         {226, "verbe", "verbes"},
        {230, "adverbe", "adverbes"},           {238, "pronom", "pronoms"},
        {246, "déterminant", "déterminants"},   {257, "numéral", "numéraux"},
        {261, "préposition", "prépositions"},   {262, "conjonction", "conjonctions"},
        {265, "interjection", "interjections"}, {266, "signe", "signes"},
    };
    // The first five are always counted.
    int i = 0;
    for (const auto& c : kCategories)
        AjouteLigneStats(DonneOccurrencesPrisme(c.prisme), lignes, i++ < 5 || tout, c.prisme, c.singulier, c.pluriel);
}

void CtrlCorrecteur::DonnePlusLongueSuite(const std::vector<std::int32_t>& table, std::int32_t* debut,
                                          std::int32_t* fin, std::int32_t* longueur, std::int32_t* nombre)
{
    std::int32_t n = 0;
    std::int32_t meilleurDebut = -1;
    std::int32_t meilleureLongueur = 0;
    std::int32_t courantDebut = -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (table[i] == -1) {
            courantDebut = -1;
            continue;
        }
        ++n;
        if (courantDebut < 0) courantDebut = index;
        if (index - courantDebut + 1 > meilleureLongueur) {
            meilleureLongueur = index - courantDebut + 1;
            meilleurDebut = courantDebut;
        }
    }
    if (nombre != nullptr) *nombre = n;
    if (longueur != nullptr) *longueur = meilleureLongueur;
    if (debut != nullptr) *debut = meilleurDebut;
    if (fin != nullptr) *fin = meilleurDebut < 0 ? -1 : meilleurDebut + meilleureLongueur - 1;
}

bool CtrlCorrecteur::LisBloc(IAgentTexteur* agent, Liste* blocs, sBloc** bloc, std::int16_t sens, bool /*drapeau*/,
                             Liste* delimiteurs, Tas* tas, bool* texteEntier)
{
    if (bloc != nullptr) *bloc = nullptr;
    if (texteEntier != nullptr) *texteEntier = false;
    if (agent == nullptr || blocs == nullptr || delimiteurs == nullptr || tas == nullptr || monTasBlocs == nullptr)
        return false;
    ListeD cellules;
    auto libere = [&cellules] {
        while (cellules.Grandeur > 0) delete static_cast<CellulePhrase*>(cellules.EnlevePremier());
    };
    // The block in its direction when the agent reads blocks, else the
    // text again as a whole.
    std::int32_t parBloc = -1;
    try {
        parBloc = agent->LisBlocEnCellules(this, sens, &cellules, delimiteurs, tas, monTasBlocs);
    } catch (...) {
        parBloc = 0;
    }
    bool lu = parBloc > 0;
    if (parBloc < 0) {
        if (texteEntier != nullptr) *texteEntier = true;
        try {
            lu = agent->DecoupeBlocEnPhrases(this, &cellules, delimiteurs, tas);
        } catch (...) {
            lu = false;
        }
    }
    std::int32_t n = 0;
    for (const Cellule* c = cellules.Debut; c != nullptr; c = c->suivant) ++n;
    if (!lu || n == 0) {
        libere();
        return false;
    }
    auto* nouveau = new (monTasBlocs) sBloc;
    nouveau->nbCellules = n;
    nouveau->cellules = static_cast<CellulePhrase**>(monTasBlocs->Alloue(sizeof(CellulePhrase*) * n));
    nouveau->correspondances = static_cast<std::int32_t*>(monTasBlocs->Alloue(sizeof(std::int32_t) * n));
    std::int32_t i = 0;
    for (const Cellule* c = cellules.Debut; c != nullptr; c = c->suivant, ++i) {
        nouveau->cellules[i] = static_cast<CellulePhrase*>(c->donnee);
        nouveau->correspondances[i] = -1;
    }
    // The cells belong to the block now.
    cellules.Vide();
    if (sens == -1)
        blocs->AjouteDebut(nouveau);
    else
        blocs->AjouteFin(nouveau);
    if (bloc != nullptr) *bloc = nouveau;
    return true;
}

void CtrlCorrecteur::DoubleClicDetection(std::int32_t /*debut*/, std::int32_t /*fin*/) {}

bool CtrlCorrecteur::ChoisisCorrection(Souligne* souligne, std::int16_t choix, bool clavier)
{
    if (souligne == nullptr) return false;
    SelectionListeChangee({souligne});
    if (!ChoisisCorrection(choix, true)) return false;
    if (!clavier) ExecuteCommande(kCmdCorriger, false, 0);
    return true;
}

// ---- The window's steps

bool CtrlCorrecteur::TraiteLotDetections(TraitementMultiple* lot)
{
    return lot != nullptr && lot->TraiteTranche();
}

bool CtrlCorrecteur::Interromps()
{
    if (jeTraiteUnLot) {
        jAnnuleLeLot = true;
        return true;
    }
    TermineEditionEnCours();
    ArreteCorrection();
    return true;
}

void CtrlCorrecteur::TermineLotDetections(TraitementMultiple* lot)
{
    if (lot != nullptr) lot->Termine();
}

void CtrlCorrecteur::LargeurAChange()
{
    if (maFenetre == nullptr) return;
    ResouligneTout(nullptr, nullptr);
}

bool CtrlCorrecteur::PeutEtreFerme() const
{
    return !jeTraiteUnLot && !ourFermetureEnCours.load();
}
