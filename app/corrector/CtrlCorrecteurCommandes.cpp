// The enabled commands of the corrector window, the command word its
// buttons, menus and keys send, and the handlers of its input: clicks in
// the text, keys, and the selections of the text and of its lists.

#include <algorithm>
#include <atomic>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/sStats.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "settings/Profil.h"

namespace {

// A shared pointer that the controller does not own. Storing with release and reading with acquire
// lets a thread that sees the new pointer also see what was written to the profile before it was
// stored.
std::atomic<Profil*> gProfilPartage{nullptr};

// The prism of the partial analyses.
constexpr std::uint16_t kPrismeAnalysePartielle = 162;
// The reading is flagged as not counted (second word of its summary).
constexpr std::uint32_t kLectureNonComptee = 1u << 29;

bool EstClasseErreurOuAlerte(std::uint16_t prisme)
{
    // Both bounds are included, so the prism of the partial analyses, 162, belongs to the class.
    return prisme >= 72 && prisme <= 162;
}

// The reading of the token in the current analysis is flagged as not
// counted; false when the sentence is not displayable.
bool LectureNonComptee(const Affichage* a, std::int16_t jeton)
{
    if (a == nullptr || !a->EstAffichable()) return false;
    const Affiche* item = a->DonneAffiche(a->monAnalyseCourante, jeton);
    // A token without an item counts as an ordinary reading, not as one flagged.
    return item != nullptr && (item->monInfo.mots[1] & kLectureNonComptee) != 0;
}

}  // namespace

void CtrlCorrecteur::MetsProfilPartage(Profil* profil)
{
    gProfilPartage.store(profil, std::memory_order_release);
}

Profil* CtrlCorrecteur::DonneProfilPartage()
{
    return gProfilPartage.load(std::memory_order_acquire);
}

// Words can go to the personal dictionary when its file is open and sound,
// or when its folder is known and the file not made yet (a fresh data home:
// the editor the command opens makes the file with the first word). A
// damaged file, or a missing one in read-only use, takes none.
bool CtrlCorrecteur::DicoPersoPrendMots()
{
    const DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    if (dico == nullptr || !dico->EstValide()) return false;
    if (dico->EstOuvert()) return true;
    return !dico->EstEnLectureSeule() && !dico->DonneNom().empty() &&
           dico->DonneEtatOuverture() == DicoUsagerDisque::kEtatAbsent;
}

// ---- Enabled commands

namespace {

// The commands of a work open where this program has its window (always
// without an application object to ask).
bool OuvrageOuvre(int ouvrage)
{
    const IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    // The application gives a reason when the work cannot be opened; an empty one means that it
    // can.
    return appli == nullptr || appli->RaisonOuvrageIndisponible(ouvrage).empty();
}

}  // namespace

// Builds the set of enabled commands from the tooltip, the neighbouring detections, the current
// detection or the list selection, and the filters. The order matters, since later blocks test
// bits set by earlier ones. It also sets monArticleGuide, so calling it is more than a query.
std::uint32_t CtrlCorrecteur::CalculeMasque(std::uint32_t& forcees)
{
    std::uint32_t A = 0;
    forcees = 0;
    // Cleared on each computation, so that DonneTitreArticle returns to its general title once the
    // current detection has no article.
    monArticleGuide = 0;
    const bool surligne = FiltreInspectionActif();
    // The tooltip.
    if (TooltipEstMontre()) {
        const std::uint16_t t = monTooltip->mesDrapeaux;
        // Bit 1 is the tooltip itself, 2 its opened explanation, 4 its information. Flags 1 offer
        // to open both parts; 3 offer to close the explanation and open the information; 5 the
        // reverse.
        A = (t & 2) != 0 ? kCmdFermeExplication : (t & 1) != 0 ? kCmdExplication : 0;
        if ((t & 4) != 0)
            A |= kCmdFermeInformation;
        else if ((t & 1) != 0)
            A |= kCmdNatureFonction;
    }
    // Previous and next.
    if (surligne) {
        // The searches are called with null outputs, for their answer alone: is there a neighbour
        // to go to? An active inspection filter moves between ranges, the other mode between
        // detections.
        if (TrouvePlagePrecedente(nullptr, nullptr, nullptr)) A |= kCmdPrecedent;
        if (TrouvePlageSuivante(nullptr, nullptr, nullptr)) A |= kCmdSuivant;
    } else {
        if (DetectionPrecedente(nullptr, nullptr, nullptr, 0)) A |= kCmdPrecedent;
        if (DetectionSuivante(nullptr, nullptr, nullptr, 0)) A |= kCmdSuivant;
    }
    const Affichage* a = DonneAffichageCourant();
    // The nature and function of the word stay available without a tooltip, except in a sentence
    // that cannot be displayed. The second test keeps the opening command from joining the one
    // that closes the same part.
    if ((a == nullptr || a->EstAffichable()) && (A & (kCmdNatureFonction | kCmdFermeInformation)) == 0)
        A |= kCmdNatureFonction;
    const bool dicoPerso = DicoPersoPrendMots();
    const bool guides = OuvrageOuvre(IAppliCorrecteur::kOuvrageGuides);
    const bool reglages = OuvrageOuvre(IAppliCorrecteur::kOuvrageReglages);
    if (!jeTraiteUnLot && dicoPerso) A |= kCmdAjouter;
    if (jAiUneDetectionCourante && a != nullptr) {
        const std::int16_t k = monJetonCourant;
        const bool marquee = a->ADetectionMarquee(k);
        // Tests the bit set just above, so this variant also needs a dictionary that takes words
        // and no batch in progress.
        if ((A & kCmdAjouter) != 0 && (marquee || a->ADetection320Ou353(k))) A |= kCmdAjouterBis;
        // The current token may have no underline to show for it, and then the commands tied to a
        // detection all stay off.
        if (const Souligne* u = SouligneDe(a, k, maDetectionEstDePhrase); u != nullptr) {
            // The article is remembered even when the guides cannot be opened; that case just
            // withholds the command.
            monArticleGuide = static_cast<std::uint16_t>(a->DonneCategorieDetection(k));
            if (monArticleGuide != 0 && guides) A |= kCmdArticleGuide;
            if (a->DonneSorteDetection(k) != 0 && reglages) A |= kCmdReglages;
            // With no tooltip shown, neither explanation bit was set above, so opening it is
            // offered here.
            if ((A & (kCmdExplication | kCmdFermeExplication)) == 0) A |= kCmdExplication;
            // Under an active inspection filter the commands on cases are left out: choosing,
            // ignoring, correcting and the like.
            if (!surligne) {
                A |= kCmdCasSeul;
                if (u->DonneNbDetectionsMultiples() > 1) {
                    A |= kCmdCasIdentiques;
                    // The group is found by membership. Choosing it is offered unless it is
                    // already the chosen one, and the comparison goes both ways because the keys
                    // are compared by their order.
                    for (const auto& [cle, membres] : mesCasIdentiques)
                        if (membres.count(const_cast<Souligne*>(u)) != 0) {
                            if (monChoixCasIdentiques < cle || cle < monChoixCasIdentiques) A |= kCmdChoixCas;
                            break;
                        }
                    forcees = kCmdOteChoixCas | kCmdChoixCas;
                } else {
                    forcees = kCmdOteChoixCas;
                }
                A |= kCmdChoisisPrisme;
                const int sorte = u->DonneSorte();
                // The state decides what can be done. 0 can be ignored or corrected; 1 can be
                // reactivated or corrected; 2 can be put back as it was; 3 can be reactivated.
                // Correcting and putting back also need sort 5 or above and a text that can be
                // modified.
                const int etat = u->DonneEtat();
                if (!jeTraiteUnLot) {
                    if (etat == 0) A |= kCmdIgnorer;
                    if (etat == 1 || etat == 3) A |= kCmdReactiver;
                }
                if (sorte >= 5) {
                    if (monTexteEstModifiable && !jeTraiteUnLot) {
                        if (etat == 0 || etat == 1) A |= kCmdCorriger;
                        if (etat == 2) A |= kCmdRetablir;
                    }
                } else if (sorte == 3 || sorte == 4) {
                    // These two sorts are not offered a correction; the command lets the user edit
                    // the word by hand instead.
                    if (monTexteEstModifiable) A |= kCmdEditerMot;
                }
                const Profil* profil = DonneProfilPartage();
                // Offered for sort 3 alone, outside a batch, and with a shared profile whose file
                // can be used. Marked detections and readings flagged as not counted are excluded.
                if (sorte == 3 && !jeTraiteUnLot && (etat == 0 || etat == 2) && !marquee && !LectureNonComptee(a, k) &&
                    profil != nullptr && profil->FichierUtilisable())
                    A |= kCmdNePlusSignaler;
            }
        }
    } else if (!jAiUneDetectionCourante && maSelectionMultiple.size() >= 2 && !jeTraiteUnLot) {
        // For several selected lines the commands add up: one line that allows a command is enough
        // to enable it. In a text that can be modified, a line of sort 5 in state 0 with another
        // in state 2 enables ignoring, correcting and restoring together.
        A |= kCmdSelectionListe;
        for (const Souligne* r : maSelectionMultiple) {
            if (r == nullptr) continue;
            const Affichage* ra = r->DonneAffichage();
            if (dicoPerso && ra != nullptr &&
                (ra->ADetectionMarquee(r->DonneIndex()) || ra->ADetection320Ou353(r->DonneIndex())))
                A |= kCmdAjouter | kCmdAjouterBis;
            const int etat = r->DonneEtat();
            if (etat == 0) A |= kCmdIgnorer;
            if (etat == 1) A |= kCmdReactiver;
            if (monTexteEstModifiable && r->DonneSorte() >= 5) {
                if (etat == 0 || etat == 1) A |= kCmdCorriger;
                if (etat == 2) A |= kCmdRetablir;
            }
        }
    }
    // There are two filters to remove, a class prism or a chosen group of identical cases, and one
    // of them is enough. The second test asks whether the choice differs from an empty one.
    if ((monFiltreEstActif && EstClasseErreurOuAlerte(DonnePrismeCourant())) ||
        monChoixCasIdentiques < sDetectionMultiple{} || sDetectionMultiple{} < monChoixCasIdentiques)
        A |= kCmdOteChoixCas;
    if (monTexteEstModifiable) A |= kCmdRendsLaMain;
    if (OuvrageOuvre(IAppliCorrecteur::kOuvrageDictionnaires)) A |= kCmdDictionnaires;
    if (guides) A |= kCmdGuides;
    return A;
}

void CtrlCorrecteur::CalculeCommandes()
{
    // While the text is being read again the previous commands stay in force, and the window is
    // not told anything.
    if (jeRelisLeTexte) return;
    std::uint32_t forcees = 0;
    const std::uint32_t actives = CalculeMasque(forcees);
    mesCommandesActives = actives;
    mesCommandesForcees = forcees;
    // The masks are stored before this test because the key handlers and the text clicks read
    // them, not the buttons of the window.
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->MetsActifs(mesCommandesActives);
}

// The commands come first, then the scrolling, and the redraw last so that it shows both.
// jePeuxRafraichirFenetre can hold back the redraw alone.
void CtrlCorrecteur::ActualiseCommandes()
{
    CalculeCommandes();
    if (maFenetre == nullptr) return;
    GardeFenetre garde(*this);
    maFenetre->ScrolleSelectionAuMilieu(false);
    if (jePeuxRafraichirFenetre) maFenetre->RafraichisToi();
}

// ---- The command word

void CtrlCorrecteur::ExecuteCommande(std::uint32_t commande, bool depuisMenu, std::uint32_t parametre)
{
    // The pending edit is settled before the command is looked at, because it may change the text
    // that the command works on.
    ValideEditionEnCours();
    // This bit is a modifier that travels with an action: from the menu, correcting together with
    // it applies to the whole group. That is why the four actions are tested by bit and not by
    // equality.
    const bool identiques = (commande & kCmdCasIdentiques) != 0;
    // The bits of the actions first, in this order.
    if ((commande & kCmdCorriger) != 0) {
        // The menu names its action, with or without the identical cases. The other sources go
        // through the method that works on the current selection, where the flag gives the
        // direction.
        if (depuisMenu)
            AppliqueAction(false, identiques, kCmdCorriger);
        else
            CorrigeOuRetablit(true);
        return;
    }
    if ((commande & kCmdRetablir) != 0) {
        if (depuisMenu)
            AppliqueAction(false, identiques, kCmdRetablir);
        else
            CorrigeOuRetablit(false);
        return;
    }
    if ((commande & kCmdIgnorer) != 0) {
        if (depuisMenu)
            AppliqueAction(false, identiques, kCmdIgnorer);
        else
            IgnoreOuReactive(true);
        return;
    }
    if ((commande & kCmdReactiver) != 0) {
        if (depuisMenu)
            AppliqueAction(false, identiques, kCmdReactiver);
        else
            IgnoreOuReactive(false);
        return;
    }
    // From here the whole word must match, so a command with an extra bit goes to the default
    // branch.
    switch (commande) {
        case kCmdNePlusSignaler: AppliqueAction(!depuisMenu, false, kCmdNePlusSignaler); break;
        case kCmdPrecedent: Precedent(false); break;
        case kCmdSuivant: Suivant(false); break;
        // 3 joins the tooltip bit with the explanation bit; once it is shown, CalculeMasque offers
        // to close the explanation instead.
        case kCmdExplication: AfficheTooltip(3, false, nullptr, true); break;
        case kCmdFermeExplication:
        case kCmdFermeInformation: ReduisTooltip(); break;
        case kCmdNatureFonction: MontreInformationMot(); break;
        case kCmdRendsLaMain:
            if (monTexteur != nullptr) monTexteur->RendsLaMainAuTexteur(IAgentTexteur::kModuleCorrecteur);
            break;
        // Passing null is the way to ask ChoisisCasIdentiques to drop the choice in force.
        case kCmdOteChoixCas: ChoisisCasIdentiques(nullptr); break;
        case kCmdChoixCas:
            // Without this test monJetonCourant could be -1, the value it has when no detection is
            // current.
            if (jAiUneDetectionCourante)
                ChoisisCasIdentiques(SouligneDe(DonneAffichageCourant(), monJetonCourant, maDetectionEstDePhrase));
            break;
        case kCmdChoisisPrisme: ChoisisPrismeDeCommande(parametre); break;
        // Adding to the personal dictionary, the settings, the guide
        // article, the dictionaries, the guides and the detailed analysis.
        default: ExecuteCommandeOutil(commande, depuisMenu); break;
    }
}

// ---- Clicks

bool CtrlCorrecteur::CliqueDansTexte(std::int32_t position, std::int32_t nbClics, bool option, bool commande,
                                     bool majuscule, bool menuContextuel, bool* dejaCourant)
{
    // Set before the first return, so the caller reads false whenever the click ends early.
    if (dejaCourant != nullptr) *dejaCourant = false;
    if (jeModifieLaFenetre) return false;
    // A tooltip its window closed on its own (the click outside it that
    // comes here next): forgotten first, so that the click is one on a
    // text with no tooltip (the same word opens it again).
    if (monTooltip != nullptr && monTooltip->EstFermeeParSaFenetre()) {
        monTooltip->mesDrapeaux = 0;
        monTooltip->Cache();
    }
    ValideEditionEnCours();
    // Past this point there is at least one sentence, which the clamp below relies on to read the
    // last one.
    if (monNbAffichages <= 0) return false;
    // A click past the end of the text is a click on its end.
    const Affichage* dernier = DernierAffichage();
    // The end itself is allowed: with a last sentence at 40 of length 12, a click at 60 becomes
    // 52.
    position = std::clamp(position, 0, dernier->maPosition + dernier->maLongueur);
    // The sentence is noted before RendCourante changes it; comparing the two tells later whether
    // the click moved to another sentence.
    const Affichage* avant = DonneAffichageCourant();
    RendCourante(position);
    Affichage* a = DonneAffichageCourant();
    const bool deplace = a != avant;
    if (a == nullptr) return false;
    // An even number of clicks is a double click, so 2 and 4 count and 3 does not.
    const bool dbl = nbClics >= 2 && nbClics % 2 == 0;
    // The word under the pointer.
    std::int16_t jeton = 0;
    bool partiel = false;
    // A mark at the offset wins over the word there. It then stands for its own token and is not
    // widened to the whole word below.
    if (const Souligne* marque = a->ChercheMarqueAPosition(position); marque != nullptr) {
        jeton = marque->DonneIndex();
        partiel = true;
    } else {
        jeton = a->DonneJetonAPosition(position);
        const std::uint16_t prisme = DonnePrismeCourant();
        // Under the prism of partial analyses, an underline of sort 1 is handled like a mark.
        if (EstSousPrisme(prisme, kPrismeAnalysePartielle)) {
            const Souligne* s = SouligneDe(a, jeton, false);
            partiel = s != nullptr && s->DonneSorte() == 1;
        }
    }
    std::int16_t w = jeton;
    std::int16_t fin = jeton;
    // A word can span several tokens: w becomes the first of them, and the underline and the
    // bounds are looked up from there.
    if (!partiel) a->DonnePlageMot(jeton, w, fin);
    std::int32_t ws = 0;
    std::int32_t we = 0;
    a->DonneDebutFinMot(w, ws, we, false);
    const bool info = majuscule && option && !commande;
    // With shift and command, a double click hands control back to the text editor before the
    // selection is touched.
    if (majuscule && commande && !option && dbl) {
        if (monTexteur != nullptr) monTexteur->RendsLaMainAuTexteur(IAgentTexteur::kModuleCorrecteur);
        return true;
    }
    // The end is excluded: with a selection from 10 to 15, offset 14 is inside and 15 outside. A
    // context menu opened inside the selection therefore leaves it as it is.
    const bool hors = position < maSelectionDebut || position >= maSelectionFin;
    const bool select = info || (menuContextuel && hors) || (majuscule && commande && !option);
    const Souligne* sw = SouligneDe(a, w, partiel);
    // An underline of sort 0 does not make the word a detection.
    const bool detecte = partiel || (sw != nullptr && sw->DonneSorte() != 0);
    if (!detecte && !select && nbClics > 2) {
        if (nbClics > 3) return false;
        // The sentence to the end of its last token, its blanks left out.
        SelectionnePlage(a->maPosition, a->DonneFinTexte(), false, true, true, true, true);
        return true;
    }
    // The same word means the same sentence, the same token and exactly the same bounds; a
    // selection stretched over its neighbours does not count.
    const bool meme =
        jAiUneDetectionCourante && !deplace && monJetonCourant == w && maSelectionDebut == ws && maSelectionFin == we;
    // A command click acts at once. A double click acts just on a word already selected, so its
    // first click selects and its second one carries out the action.
    bool act = !majuscule && !option && (commande || (dbl && meme));
    bool traite = false;
    // Tells whether the word meets the selection. A mere contact at the start counts for a caret
    // but not for a real selection: the word 5 to 10 meets a caret at 10, but not the selection 10
    // to 15.
    const auto chevauche = [&] {
        return ws < maSelectionFin && we >= maSelectionDebut &&
               !(we == maSelectionDebut && maSelectionDebut < maSelectionFin);
    };
    const auto selectionne = [&] { SelectionneDetection(w, true, !act, false, true, partiel); };
    if (meme) {
        // Clicking the selected word again brings back a tooltip that was closed.
        if (!TooltipEstMontre() && detecte) AfficheTooltip(1, false, nullptr, true);
    } else {
        std::int32_t rs = ws;
        std::int32_t re = we;
        // The bounds start as those of the word and are meant to be replaced by the range of the
        // inspection filter around the cursor.
        const bool plage = FiltreInspectionActif() && PlageAuCurseur(rs, re);
        // The cases run from the strongest to the weakest: a forced selection, a double click
        // outside a range, a range, a detected word, and a plain caret. Except for the first, they
        // leave alone a selection that already meets their target.
        if (select) {
            selectionne();
            traite = true;
        } else if (dbl && !plage) {
            if (detecte) {
                if (!chevauche()) {
                    selectionne();
                    traite = true;
                }
            }
        } else if (plage) {
            // The same contact rule as for words, applied to the range: the move is made when the
            // selection lies wholly outside it. A detected word inside a range already reached can
            // then be selected in its turn.
            if (rs >= maSelectionFin || re < maSelectionDebut ||
                (re == maSelectionDebut && maSelectionDebut < maSelectionFin)) {
                AllerAPlage(0, rs, re, false);
                traite = true;
            } else if (detecte && !chevauche()) {
                selectionne();
                traite = true;
            }
        } else if (detecte) {
            if (!chevauche()) {
                selectionne();
                traite = true;
            }
        } else {
            // A caret at the offset.
            jeSelectionneLeTexte = true;
            jAiUneDetectionCourante = false;
            maDetectionEstDePhrase = false;
            monJetonCourant = -1;
            maSelectionDebut = position;
            maSelectionFin = position;
            MontreCourant();
            if (monTooltip != nullptr && monTooltip->mesDrapeaux != 0) {
                monTooltip->mesDrapeaux = 0;
                RafraichisTooltip(true);
            }
            // Recomputed last, when neither a detection nor a tooltip remains to enable commands.
            CalculeCommandes();
            act = false;
        }
    }
    // The actions below need a current detection, so a click that placed a caret stops here.
    if (jeSelectionneLeTexte) return traite;
    if (!majuscule && option && (commande || (dbl && meme))) {
        const Souligne* s = SouligneDe(DonneAffichageCourant(), monJetonCourant, maDetectionEstDePhrase);
        // With option, the action is to reactivate the detection. It is skipped under the
        // inspection filter, but the click still counts as handled.
        if (!FiltreInspectionActif() && s != nullptr && s->DonneSorte() != 0) IgnoreOuReactive(false);
        traite = true;
    } else if (act) {
        // The enabled commands decide: correct or restore if possible, or else put the cursor
        // after the word for editing by hand.
        if ((mesCommandesActives & (kCmdCorriger | kCmdRetablir)) != 0)
            CorrigeOuRetablit(false);
        else if ((mesCommandesActives & kCmdEditerMot) != 0)
            PlaceCurseurApresMot();
        traite = true;
    } else if (info) {
        // Shift and option work as a switch on the information part, bit 4 of the tooltip.
        if (TooltipEstMontre() && (monTooltip->mesDrapeaux & 4) != 0)
            ReduisTooltip();
        else
            AfficheTooltip(4, false, nullptr, true);
        traite = true;
    }
    // Tells the caller that the click found its word already current and led to nothing, so the
    // caller may treat it as a repeated click.
    if (dejaCourant != nullptr) *dejaCourant = meme && !traite;
    return traite;
}

// ---- Keys

bool CtrlCorrecteur::ToucheRetour(bool option)
{
    if (jeModifieLaFenetre) return false;
    if (option) {
        // The key goes through a simulated click on the window's button, so both follow the same
        // path.
        if ((mesCommandesActives & kCmdRetablir) != 0 && maFenetre != nullptr) {
            maFenetre->SimuleClicSurBouton(kCmdRetablir, 0, 0);
            return true;
        }
        // With nothing to do, the answer depends on the mode: true on a detection, false while the
        // text itself is being selected.
        return !jeSelectionneLeTexte;
    }
    if ((mesCommandesActives & kCmdCorriger) != 0 && maFenetre != nullptr) {
        maFenetre->SimuleClicSurBouton(kCmdCorriger, 0, 0);
        return true;
    }
    if ((mesCommandesActives & kCmdEditerMot) != 0) {
        PlaceCurseurApresMot();
        return true;
    }
    return !jeSelectionneLeTexte;
}

bool CtrlCorrecteur::ToucheTabulation(bool option, std::uint32_t touche, std::uint32_t modificateurs)
{
    // True is returned on every path, even when neither command is enabled. With option the key
    // reactivates, without it the key ignores.
    if (jeModifieLaFenetre || maFenetre == nullptr) return true;
    if (option) {
        if ((mesCommandesActives & kCmdReactiver) != 0)
            maFenetre->SimuleClicSurBouton(kCmdReactiver, touche, modificateurs);
    } else if ((mesCommandesActives & kCmdIgnorer) != 0) {
        maFenetre->SimuleClicSurBouton(kCmdIgnorer, touche, modificateurs);
    }
    return true;
}

bool CtrlCorrecteur::ToucheZero(bool commande, bool option, std::uint32_t touche, std::uint32_t modificateurs)
{
    // The key means something just with command held down: with option it reactivates, without it
    // the detection is no longer reported. False comes back whenever the command concerned is not
    // enabled.
    if (!commande || jeModifieLaFenetre) return false;
    if (option) {
        if ((mesCommandesActives & kCmdReactiver) == 0 || maFenetre == nullptr) return false;
        maFenetre->SimuleClicSurBouton(kCmdReactiver, touche, modificateurs);
        return true;
    }
    if ((mesCommandesActives & kCmdNePlusSignaler) == 0) return false;
    AppliqueAction(true, false, kCmdNePlusSignaler);
    return true;
}

namespace {

// Shared by the two vertical arrows, which differ in the direction (-1 up, 1 down) and in the two
// moves passed in. By order of priority: a section with command, a word, then the neighbouring
// choice in the tooltip.
template <typename Section, typename Mot>
bool ToucheVerticale(CtrlCorrecteur& ctrl, bool commande, bool parMot, bool focusDansListe, int sens, Section section,
                     Mot mot)
{
    ctrl.ValideEditionEnCours();
    if (commande) {
        // The text takes the focus back before the section changes. The inner braces end the guard
        // there, so the move itself runs without it.
        if (focusDansListe && ctrl.DonneFenetre() != nullptr) {
            GardeFenetre garde(ctrl);
            ctrl.DonneFenetre()->ActiveTexte();
        }
        section();
        return true;
    }
    if (parMot) return mot();
    // With the focus in the list, a plain arrow is refused, so that it can move through the lines.
    if (focusDansListe) return false;
    // The test that the tooltip is shown comes first, since the second part reads monTooltip.
    if (!ctrl.TooltipEstMontre() || ctrl.monTooltip->estDiscontinuite) return false;
    return ctrl.ChoixVoisin(sens);
}

}  // namespace

bool CtrlCorrecteur::FlecheHaut(bool commande, bool /*option*/, bool parMot, bool focusDansListe)
{
    return ToucheVerticale(
        *this, commande, parMot, focusDansListe, -1, [this] { SectionPrecedente(); },
        [this] { return MotPrecedent(); });
}

bool CtrlCorrecteur::FlecheBas(bool commande, bool /*option*/, bool parMot, bool focusDansListe)
{
    return ToucheVerticale(
        *this, commande, parMot, focusDansListe, 1, [this] { SectionSuivante(); }, [this] { return MotSuivant(); });
}

// ---- Selections

void CtrlCorrecteur::SelectionTexteChangee()
{
    if (jeModifieLaFenetre || maFenetre == nullptr) return;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    {
        // The guard covers the reading of the selection alone and is gone before the new one is
        // applied below.
        GardeFenetre garde(*this);
        maFenetre->DonneSelection(debut, fin);
    }
    // The window may report a selection that the controller made itself; an unchanged one stops
    // here instead of being applied again.
    if (debut == maSelectionDebut && fin == maSelectionFin) return;
    // A selection made backwards is put in order first, because the sentence is chosen from its
    // start.
    if (fin < debut) std::swap(debut, fin);
    RendCourante(debut);
    SelectionnePlage(debut, fin, false, false, false, true, false);
}

void CtrlCorrecteur::SelectionListeChangee(const std::vector<Souligne*>& soulignes)
{
    if (jeModifieLaFenetre) return;
    // A single line is shown like a detection reached in the text, and the mouse handling follows
    // just if it could be shown. Its sort 1 stands for a partial detection, as in the text clicks.
    if (soulignes.size() == 1 && soulignes.front() != nullptr) {
        Souligne* s = soulignes.front();
        if (MontreDetection(s->DonneAffichage(), s->DonneIndex(), true, s->DonneSorte() == 1)) SourisSurSouligne(s);
        return;
    }
    maSelectionMultiple = soulignes;
    // From two lines on there is no current detection; dropping it is what lets CalculeMasque take
    // its branch for several selected lines.
    if (maSelectionMultiple.size() >= 2) {
        jAiUneDetectionCourante = false;
        maDetectionEstDePhrase = false;
        monJetonCourant = -1;
    }
    CalculeCommandes();
}

void CtrlCorrecteur::SelectionPlageChangee(std::int32_t debut, std::int32_t fin)
{
    if (jeModifieLaFenetre) return;
    // The sentence holding the start of the range is made current before the move to it.
    RendCourante(debut);
    AllerAPlage(0, debut, fin, true);
}

void CtrlCorrecteur::DoubleClicListe(bool* menu)
{
    if (menu != nullptr) *menu = false;
    if (jeTraiteUnLot || jeModifieLaFenetre) return;
    // A double click first tries to correct or restore. Failing that it does nothing itself, but
    // asks the caller through the output to open a menu, if that menu would have an enabled
    // command.
    if ((mesCommandesActives & (kCmdCorriger | kCmdRetablir)) != 0) {
        CorrigeOuRetablit(false);
        return;
    }
    constexpr std::uint32_t kMenu =
        kCmdCasSeul | kCmdSelectionListe | kCmdCasIdentiques | kCmdIgnorer | kCmdReactiver | kCmdAjouterBis;
    if ((mesCommandesActives & kMenu) != 0 && menu != nullptr) *menu = true;
}

void CtrlCorrecteur::MontreInformationMot()
{
    // Without a current detection, the word at the start of the selection is selected first,
    // whether underlined or not.
    if (!jAiUneDetectionCourante) {
        const Affichage* a = DonneAffichageCourant();
        if (a != nullptr)
            SelectionneDetection(a->DonneJetonAPosition(maSelectionDebut), false, true, false, true, false);
    }
    // Tested again because the selection above may not have given a current detection; the tooltip
    // then stays as it is.
    if (jAiUneDetectionCourante) AfficheTooltip(4, false, nullptr, true);
}

void CtrlCorrecteur::PlaceCurseurApresMot()
{
    const Affichage* a = DonneAffichageCourant();
    if (jeRelisLeTexte || a == nullptr || !jAiUneDetectionCourante) return;
    ValideEditionEnCours();
    ActualiseCommandes();
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    // The bounds are read after the pending edit is settled, as it can move the end of the word.
    a->DonneDebutFinMot(monJetonCourant, debut, fin, false);
    // Equal start and end make a caret: for a word from 20 to 26 it stands at 26, ready for
    // typing.
    SelectionnePlage(fin, fin, false, true, true, true, true);
}
