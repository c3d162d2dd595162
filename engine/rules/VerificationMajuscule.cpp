#include "engine/rules/VerificationMajuscule.h"

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MajusculesDeTitre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/CasseMajuscules.h"
#include "engine/rules/LiensDernierParcours.h"
#include "engine/rules/MajusculesLieuxEtPeuples.h"
#include "engine/rules/MajusculesMinisteres.h"
#include "engine/rules/MajusculesTitresEtLettres.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// VerifieMajusculeDeTitre is SignaleMajusculesDeTitre; SArbre::AMarqueNoeud400
// SArbre::ADeterminant; Mot::DonneCodeValeur Mot::DonnePersonnesLexie (the
// value of trait 442); Mot::EstMarqueA: no reading records flag A (false);
// EstLexie794SuiviDeNombre68Ou1968 the services' EstAnNeufCentSoixanteHuit.

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyau;
using outils_noeud::Contigus;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

// «à la française»: category 391 or 322, an introducer of category 5, a
// feminine singular noun of semantic trait 1641 (or 1668 without a capital
// that counts) and a feminine determiner of trait 1066 between them. The
// adjective's «further tests» are not known: adjectives are left out.
bool EstGroupeALaDeCategorie391Ou322(SArbre* n)
{
    if (!AvecNoyau(n) || (n->DonneCategorie() != 391 && n->DonneCategorie() != 322)) return false;
    SArbre* i = n->DonneIntroducteur();
    SArbre* d = FilsGauche(n, fonction::determinant);
    const Mot* m = n->DonneNoyau();
    if (!AvecNoyau(i) || i->DonneNoyau()->DonneCategorie() != 5 || !AvecNoyau(d) || !ATrait(d, 1066) ||
        (d->DonneGenre() & 2) == 0)
        return false;
    if (n->DonneGenre() != 2 || n->DonneNombre() != 1 || m->DonneCategorie() != 45) return false;
    if (!(m->ATraitSemantique(1641) || (m->ATraitSemantique(1668) && !AMajusculeQuiCompte(n)))) return false;
    return i->DonneDebut() < d->DonneDebut() && d->DonneFin() <= n->DonneDebutNoyau();
}

// Trait 1208 and a right complement of function 193, 194, 137 or 85 (the
// qualifying test of that complement is not given: any such complement).
bool NoyauATrait1208AvecComplement(SArbre* n)
{
    return ATrait(n, 1208) && (FilsDroit(n, 193) != nullptr || FilsDroit(n, 194) != nullptr ||
                               FilsDroit(n, 137) != nullptr || FilsDroit(n, 85) != nullptr);
}

bool AutreLecture68(Mot* m, void*)
{
    return m->DonneCategorie() == 68;
}

// A capital on a word that may also be read as a proper noun over its span
// (the lexical stage gives that reading to capitalised nouns, adjectives,
// participles and verbs) is never questioned: «Pierre», «Marie» read as
// verbs in today's covers keep their capital.
bool PeutEtreNomPropre(SArbre* n)
{
    return n->AAutreLectureMemeEtendue(&AutreLecture68, nullptr);
}

bool AutreLecture45(Mot* m, void*)
{
    return m->DonneCategorie() == 45;
}

// A word of another class that may also be read as a common noun over its
// span: its capital may be a title's or a name's («lire le Guide de
// l’administrateur», «Pressez Entrée»), which a cover that read the verb or
// the participle cannot tell.
bool PeutEtreNomCommun(SArbre* n)
{
    return n->AAutreLectureMemeEtendue(&AutreLecture45, nullptr);
}

bool CommenceParCapitaleHorsTete(Mot* m, void*)
{
    return m->EstRetenu() && m->DonneDebut() > 0 && m->FormeCommenceParMajuscule();
}

// A comma, or a dash or hyphen standing alone between two words (the
// separator of a path of names: «Format - Cellules»).
bool EstVirguleOuTiretSeul(Mot* m, void*)
{
    if (m == nullptr || !m->EstRetenu()) return false;
    if (MotEstVirgule(m)) return true;
    const char* f = m->DonneForme();
    return f != nullptr && f[0] != 0 && f[1] == 0 && EstTiretMacRoman(f[0]);
}

// Whether the word next to this one on one side, past a comma or a lone
// dash, begins with a capital that is not the sentence's.
bool CapitaleVoisine(const Mot* m, bool apres)
{
    const auto cherche = [apres](const Mot* de, bool (*p)(Mot*, void*)) {
        return apres ? de->ChercheMotSuivant(p, nullptr) : de->ChercheMotPrecedent(p, nullptr);
    };
    if (cherche(m, &CommenceParCapitaleHorsTete) != nullptr) return true;
    const Mot* virgule = cherche(m, &EstVirguleOuTiretSeul);
    return virgule != nullptr && cherche(virgule, &CommenceParCapitaleHorsTete) != nullptr;
}

// A capitalised word beside other capitalised words, or in a list of them,
// belongs to a name («Open Sound System», «TeX Live», «ISC, Apache,
// Ghostscript»), as a step of a path of menu names does («Tableau -
// Adapter - Répartir»): its capital is the name's, whatever the cover made
// of it.
bool DansUnNomEnCapitales(SArbre* n)
{
    const Mot* m = n->DonneNoyau();
    return m != nullptr && (CapitaleVoisine(m, false) || CapitaleVoisine(m, true));
}

void Signale(SArbre* n, CasseDemandee casse, uint16_t type, uint8_t gravite, uint16_t numero, int32_t categorie,
             typContexte& c)
{
    SignaleCasse(n, casse, type, gravite, numero, categorie, c);
    MarqueCasseExaminee(n);
}

const _Majuscules& Reglages()
{
    return DonneReglagesPredicats().majuscules;
}

// Step 8: the religious orders.
void VerifieOrdre(SArbre* n, SArbre* p, uint16_t f)
{
    if (EstOrdreReligieux(n, p, f)) VerifieOrdreReligieux(n, p);
}

// Step 6: words other than nouns.
void VerifieAutreQueNom(SArbre* n, const typLien* lien, SArbre* p, uint16_t f, bool passe)
{
    Mot* m = n->DonneNoyau();
    const uint16_t k = m->DonneCategorie();
    if ((k != 51 && k != 208) || n->ADeterminant()) {
        if (k == 73) {
            SArbre* c = FilsDroit(n, 106);
            if (c != nullptr && EstPremierDeLAn(n, c)) VerifiePremierDeLAn(n, c);
            return;
        }
        if (k == 68) {
            if (m->ATrait(1297)) {
                VerifieParticuleNomPropre(n);
                return;
            }
            SArbre* c = FilsGauche(n, 121);
            if (!AvecNoyau(c) || !EstMotSimple(c->DonneNoyau())) return;
            typContexte t;
            AjouteNoeud(t, c);
            t.AjouteTexte(" ");
            AjouteNoeud(t, n);
            t.AjouteTexte(" s’écrit toujours avec une majuscule."_mr);
            SignaleCasse(c, CasseDemandee::majuscule, kTypeCasse, 2, 348, 122, t);
            return;
        }
        if (!AMajusculeQuiCompte(n)) return;
        if (k == 2 && m->ATraitSemantique(1641) && f == 222 && ATraitSemantique(p, 1641)) return;
        if (PeutEtreNomPropre(n) || PeutEtreNomCommun(n) || DansUnNomEnCapitales(n)) return;
        bool apresDeuxPoints = false;
        bool titre = false;
        if (!MajusculeNonRequiseEstASignaler(lien, m, &apresDeuxPoints, &titre)) return;
        if (!apresDeuxPoints && Reglages().tolererMajusculesInhabituelles != 0) return;
        if (apresDeuxPoints && Reglages().tolererMajusculesApresDeuxPoints != 0) return;
        typContexte t;
        t.AjouteTexte("La majuscule n’est pas requise ici"_mr);
        t.AjouteTexte(titre ? ", à moins qu’il s’agisse du début d’un titre."_mr : ".");
        Signale(n, CasseDemandee::minuscule, kTypeCasse, 2, 353, apresDeuxPoints ? 158 : 156, t);
        return;
    }
    if (m->ATrait(1417) || m->ATrait(2151)) {
        SignaleMinusculeSelonTrait(n, 1417);
        return;
    }
    if (m->EstLexie(lexie::cher) && p != nullptr && f == 138 && lien->monLienParent != nullptr) {
        const typLien* lp = lien->monLienParent;
        SArbre* d = FilsGauche(p, fonction::determinant);
        if (lp->maFonction == 35 ||
            (lp->maFonction == 0 && ATrait(d, 1072) && d->DonneNoyau()->DonnePersonnesLexie() == 1)) {
            VerifieMotMisEnApostrophe(n);
            return;
        }
    }
    if (m->EstLexie(1046) && f == 138 && Contigus(n, p)) {
        VerifieVoieOuSaint(lien, p);
        return;
    }
    if (m->ATraitSemantique(1641)) {
        VerifieGentileUni(lien, passe, f);
        return;
    }
    if (m->ATrait(996)) {
        if (m->EstLexie(659) && p != nullptr && p->DonnePoids() < 58) return;
        VerifieNomGeographique(n, p, f);
        return;
    }
    if (m->ATraitSemantique(1701)) {
        VerifieOrdre(n, p, f);
        return;
    }
    if (m->ATrait(2022) && p != nullptr && f == 137 && NoyauATrait2020(p) && Contigus(p, n)) {
        SignaleMajusculesDeTitre(p, n);
        MarqueCasseExaminee(n);
        return;
    }
    if (!AMajusculeQuiCompte(n) || p == nullptr || PeutEtreNomPropre(n) || PeutEtreNomCommun(n) ||
        DansUnNomEnCapitales(n) || !MajusculeAdjectifNonRequise(n, p, f))
        return;
    if (Reglages().tolererMajusculesInhabituelles != 0) {
        MarqueCasseExaminee(n);
        return;
    }
    typContexte t;
    t.AjouteTexte("La majuscule n’est pas requise ici."_mr);
    int32_t categorie = m->EstLexie(1046) ? 196 : 156;
    if (f == 137) {
        t.AjouteTexte(
            " Note.- Dans une dénomination officielle (ex.: un titre ou une raison sociale), c’est le nom "
            "qui prend habituellement la majuscule, et non l’adjectif qui le suit."_mr);
        categorie = 193;
    }
    Signale(n, CasseDemandee::minuscule, kTypeCasse, 2, 347, categorie, t);
}

// Step 7: nouns.
void VerifieNom(SArbre* n, const typLien* lien, SArbre* p, uint16_t f, bool passe)
{
    Mot* m = n->DonneNoyau();
    const bool capitale = AMajusculeQuiCompte(n);
    if (EstApresIntroducteur166(n)) return MarqueCasseExaminee(n);
    if (p != nullptr && f == 36 && p->DonneCategorie() == 68 && NoyauEstLexie230_688_689_941(n))
        return VerifieMinusculeApresNomPropre(n);
    if (m->EstLexie(712) || m->EstLexie(903)) return VerifieMinusculeSaufSeulOuDefini(n);
    if (m->ATrait(1180)) return SignaleMinusculeSelonTrait(n, 1180);
    if ((m->ATrait(996) || m->ATrait(1328) || m->EstLexie(825)) && !m->ATrait337A339Ou345())
        return VerifieTerritoire(n, p, passe);
    if (m->ATraitSemantique(1641)) return VerifieNomDeLangueOuDePeuple(lien, p, f);
    if (NoyauATrait1177Et1127Ou1247(n) || NoyauATrait1206Ou1207AvecFils193(n)) {
        if (Fils(n, 176) != nullptr) return;
        return VerifieMentionDuDestinataire(n, f, passe);
    }
    if (NoyauATrait1112(n)) {
        if (f == 40) return;
        if (capitale) {
            typContexte t;
            ComposeMajusculeDeference(n, &t);
            SignaleCasse(n, CasseDemandee::aucune, kTypeConseil, 0, 347, 168, t);
        }
        return MarqueCasseExaminee(n);
    }
    if (m->ATraitSemantique(1460)) return SignaleMinusculeSelonTrait(n, 1460);
    if ((m->EstLexie(941) || m->EstLexie(230)) && EstLexie(FilsDroit(n, 36), 246)) {
        if (capitale) {
            typContexte t;
            t.AjouteTexte("Le nom ");
            AjouteNoeud(t, n);
            t.AjouteTexte(" s’écrit avec une minuscule dans cette expression avec \vGNoël\vg."_mr);
            SignaleCasse(n, CasseDemandee::minuscule, kTypeCasse, 2, 348, 122, t);
        }
        return MarqueCasseExaminee(n);
    }
    if (m->ATraitSemantique(1701)) {
        if (NoyauATrait1066EtNombre(FilsGauche(n, fonction::determinant), 2)) return VerifieOrdre(n, p, f);
        return SignaleMinusculeSelonTrait(n, 1701);
    }
    if (EstTroisGraces(n)) return VerifieTroisGraces(n);
    // A month after «le» and its day names a feast when the day is the
    // feast's («le 14 Juillet»): the feast's rule below decides, not the
    // month's.
    if (m->ATrait(1296) && DeterminantDeNombreAvant(n, 1) && FilsGauche(n, 138) == nullptr && !EstDateDeFete(n))
        return SignaleMinusculeSelonTrait(n, 1296);
    if (EstTitreOfficielDeMinistere(n)) return VerifieTitreOfficielDeMinistere(n);
    if (m->ATrait(1298)) return VerifieTitreDeTexteJuridique(n);
    if (m->EstLexie(lexie::fete)) return VerifiePeriodeDesFetes(n);
    if (EstMomentHistoriqueAvecComplement(n)) return VerifieMomentHistorique(n);
    // A feast named by its date: its rule needs the node's function; at the
    // top of a cover the date is left alone rather than told it is a month.
    if (EstDateDeFete(n)) {
        if (f != 0) VerifieMajusculeDeFeteDatee(n);
        return;
    }
    if (DonneServicesReglesPhrase().EstAnNeufCentSoixanteHuit(n)) {
        if (EstMotSimple(m)) {
            SArbre* c = FilsDroit(n, 41);
            typContexte t;
            if (AvecNoyau(c)) {
                t.AjouteTexte("Dans l’expression, "_mr);
                AjouteNoeud(t, n);
                t.AjouteTexte(" ");
                AjouteNoeud(t, c);
                t.AjouteTexte(", ");
                AjouteNoeud(t, n);
            } else {
                t.AjouteTexte("Dans cette expression, ");
                AjouteNoeud(t, n);
            }
            t.AjouteTexte(" s’écrit avec une majuscule."_mr);
            SignaleCasse(n, CasseDemandee::majuscule, kTypeCasse, 2, 348, 186, t);
        }
        return MarqueCasseExaminee(n);
    }
    if (m->ATraitSemantique(1711) || m->ATraitSemantique(1664)) return SignaleMinusculeSelonTrait(n, 1711);
    if (m->ATrait(1417) || m->ATrait(2151)) return SignaleMinusculeSelonTrait(n, 1417);
    if (NoyauATrait1208AvecComplement(n)) {
        SArbre* c193 = FilsDroit(n, 193);
        if (m->EstLexie(1030) && ATrait(c193, 2078) && Contigus(n, c193)) return;
        if (m->EstLexie(1158) && FilsDroit(n, 85) != nullptr &&
            NoyauATrait1066EtNombre(FilsGauche(n, fonction::determinant), 1)) {
            if (!RemarqueDUsageEstASignalerSelon(306, true, 0, lien)) return;
            return VerifieVilleAdministration(n);
        }
        return SignaleMinusculeSelonTrait(n, 1208);
    }
    if (NoyauEstNom45ASemantique1717Et1703(n) && FilsGauche(n, fonction::montant) != nullptr) {
        if (capitale) {
            typContexte t;
            t.AjouteTexte("Dans l’écriture d’un montant d’argent, "_mr);
            AjouteNoeud(t, n);
            t.AjouteTexte(" doit s’écrire avec une minuscule."_mr);
            SignaleCasse(n, CasseDemandee::minuscule, kTypeCasse, 2, 347, 718, t);
        }
        return MarqueCasseExaminee(n);
    }
    if (m->ATrait(1107) && f == 43) return VerifieNomApposeAJour(n);
    if (!capitale) return;
    if ((m->EstLexie(960) && f == 36) || Fils(n, 189) != nullptr || Fils(p, 189) != nullptr || m->ATrait(1183) ||
        m->ATrait(1184) || m->ATrait(1187) || m->ATrait(1201))
        return MarqueCasseExaminee(n);
    if (PeutEtreNomPropre(n) || DansUnNomEnCapitales(n) || !MajusculeInhabituelle(n, p, f)) return;
    if (Reglages().tolererMajusculesInhabituelles != 0) return;
    typContexte t;
    if (AMajusculeQuiCompte(p)) {
        t.AjouteTexte("La majuscule ici semble être de trop."_mr);
        SignaleCasse(n, CasseDemandee::aucune, kTypeRemarque, 0, 353, 193, t);
    } else {
        t.AjouteTexte("Vérifiez la pertinence de la majuscule ici."_mr);
        SignaleCasse(n, CasseDemandee::aucune, kTypeRemarque, 0, 353, 156, t);
    }
    MarqueCasseExaminee(n);
}

}  // namespace

void VerifieMajuscule(SArbre* noeud, const typLien* lien, bool passe)
{
    if (!AvecNoyau(noeud) || lien == nullptr) return;
    Mot* m = noeud->DonneNoyau();
    if (m->AIndicateurs(16)) return;
    SArbre* p = lien->DonneParent();
    if (!AvecNoyau(p)) p = nullptr;
    const uint16_t f = lien->maFonction;
    // 1.
    if (m->ATrait(1420) || EstMajusculeSelonSensApplicable(noeud)) return;
    // 2.
    if (p != nullptr) {
        if (f == 121 && ATrait(p, 2143)) return;
        if (f == 85 && (EstLexie(p, lexie::ministere) || EstLexie(p, lexie::ministre)))
            return VerifieDomaineApresMinistere(lien, p);
    }
    // 3.
    if (m->EstLexie(lexie::ministere) || m->EstLexie(lexie::ministre)) return VerifieMinistere(lien);
    // 4.
    const uint16_t k = m->DonneCategorie();
    if (Parmi(f, {35, 40, 176, 286}) || k == 70 || k == 74) return;
    if (AMajusculeQuiCompte(noeud) && EstCategorie407Ou209OuAvecFils189(noeud, p)) return;
    // 5.
    if (EstGroupeALaDeCategorie391Ou322(noeud)) return VerifieALaManiereDe(noeud);
    if (k != 45) return VerifieAutreQueNom(noeud, lien, p, f, passe);
    VerifieNom(noeud, lien, p, f, passe);
}
