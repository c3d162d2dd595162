#include "app/corrector/window/FenCorrecteur.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/OperationUndo.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/OperationUndoObjC.h"
#include "app/corrector/window/PrismeDetectionsView.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "app/shell/FabriquesAppli.h"
#include "app/shell/FenAnaDetCocoa.h"
#include "base/containers/Tas.h"
#include "controls/FonctionsExportees.h"
#include "platform/foundation/GestionnaireAnnulations.h"
#include "platform/ui/VueDefilement.h"
#include "settings/Prefs.h"
#include "settings/PrefsMacCocoa.h"

namespace {

using plat::ui::Couleur;

std::u16string Unites(const UniChaine& t)
{
    return std::u16string(t.Vue());
}

UniChaine DeUnites(const std::u16string& t)
{
    return UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
}

std::string Utf8(const UniChaine& t)
{
    return t.PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

void FenCorrecteur::Installe()
{
    FabriquesInstallees().fenCorrecteur = [](CtrlCorrecteur& ctrl) -> FenModule* { return new FenCorrecteur(&ctrl); };
}

FenCorrecteur::FenCorrecteur(CtrlCorrecteur* ctrl) : FenModule(kCorrecteur), monCtrl(ctrl)
{
    // The window controller's set-up reaches this window through its
    // controller.
    if (monCtrl != nullptr) monCtrl->MetsFenetre(this);
    monControleurCocoa = FenCorrecteurCocoa::initWithControleur(ctrl);
    if (monControleurCocoa == nullptr) {
        // The controller must not keep a window that is not made.
        if (monCtrl != nullptr && monCtrl->DonneFenetre() == this) monCtrl->MetsFenetre(nullptr);
        throw 0;
    }
    monControleurCocoa->window();
    if (monCtrl != nullptr) monCtrl->AttacheFenetre(this);
}

FenCorrecteur::~FenCorrecteur()
{
    monTooltipCocoa = nullptr;
    if (monControleurCocoa != nullptr) {
        monControleurCocoa->prendsTooltip(nullptr);
        monControleurCocoa->close();
    }
    monControleurCocoa.reset();
}

// ---- Text and its colours

Couleur FenCorrecteur::CouleurDeCode(int code)
{
    switch (code) {
        case 2: return QDtoNSColor(CouleurQD16{32000, 32000, 32000});
        case 3: return QDtoNSColor(CouleurQD16{52000, 39000, 0});
        case 4: return QDtoNSColor(CouleurQD16{0, 0, 65535});
        default: return QDtoNSColor(CouleurQD16{0, 0, 0});
    }
}

Couleur FenCorrecteur::Eclaircis(const Couleur& c, double niveau)
{
    auto vers = [niveau](double v) { return v + (1.0 - v) * niveau; };
    return Couleur{vers(c.rouge), vers(c.vert), vers(c.bleu), c.alpha};
}

bool FenCorrecteur::DansLeTexte(std::int32_t debut, std::int32_t fin)
{
    return debut >= 0 && debut < fin && fin <= DonneLongueurTexte();
}

void FenCorrecteur::MetsImpressionActive(bool active)
{
    monControleurCocoa->setImpressionActive(active);
}

void FenCorrecteur::ActualiseListeDetections()
{
    if (auto* l = monControleurCocoa->correctionDetectionsView(); l != nullptr) l->actualiseListeDetections();
}

void FenCorrecteur::AjouteTexte(const UniChaine& texte, int style)
{
    monControleurCocoa->appendText(Unites(texte), CouleurDeCode(style));
}

void FenCorrecteur::ResouligneCaractere(Souligne* souligne, std::int32_t position)
{
    EnleveSoulignement(souligne, position, position + 1);
}

void FenCorrecteur::AffichePrismeRepartition()
{
    Note("AffichePrismeRepartition");
}

void FenCorrecteur::DonneRectLigne(sRectLigne& rect, std::int32_t position)
{
    const auto rects = monControleurCocoa->rectArrayForCharacterRange(position, 1);
    DTextView* texte = monControleurCocoa->textView();
    const double largeur = texte != nullptr ? texte->Limites().largeur : 0;
    const double y = rects.empty() ? 0 : rects.front().y;
    // A separator line at the top of the line, 5 points in on each side.
    rect = sRectLigne{5, y - 2, std::max(0.0, largeur - 10), 3};
}

void FenCorrecteur::EnleveSoulignement(Souligne* souligne, std::int32_t debut, std::int32_t fin)
{
    if (!DansLeTexte(debut, fin)) return;
    FenCorrecteurCocoa& c = *monControleurCocoa;
    // The four attributes of an underline go; a kind other than 0 sets its
    // own again (each over the range replaces the old one of its key).
    std::vector<std::pair<std::string, std::string>> attributs;
    if (souligne != nullptr && souligne->DonneSorte() != 0) {
        souligne->MetsEfface(false);
        attributs = FenCorrecteurCocoa::donneAttributsSouligne(static_cast<const SouligneCocoa*>(souligne));
    }
    for (const char* cle :
         {FenCorrecteurCocoa::kAttributObjetSouligne, FenCorrecteurCocoa::kAttributSoulignement,
          FenCorrecteurCocoa::kAttributCouleurSoulignement, FenCorrecteurCocoa::kAttributStyleSouligne}) {
        const auto it =
            std::find_if(attributs.begin(), attributs.end(), [cle](const auto& a) { return a.first == cle; });
        if (it == attributs.end())
            c.RetireAttributTemporaire(debut, fin, cle);
        else
            c.MetsAttributTemporaire(debut, fin, cle, it->second);
    }
    c.invalidateCursorRects();
}

void FenCorrecteur::DessineSoulignement(Souligne* souligne, std::int32_t debut, std::int32_t fin)
{
    // A mark of the sentence has one position: its character.
    if (souligne != nullptr && souligne->DonneSorte() == 1 && fin == debut) fin = debut + 1;
    EnleveSoulignement(souligne, debut, fin);
}

void FenCorrecteur::AfficheStatsLocales(const std::array<UniChaine, 5>& textes)
{
    std::string ligne;
    for (std::size_t i = 0; i < textes.size(); ++i) {
        if (i > 0) ligne += "   ";
        ligne += Utf8(textes[i]);
    }
    monControleurCocoa->afficheStatsLocales(ligne);
}

void FenCorrecteur::AfficheTitre(const UniChaine& titre)
{
    monControleurCocoa->afficheTitre(Utf8(titre));
}

void FenCorrecteur::AjouteDetectionsDansListe(const std::vector<Souligne*>& soulignes, bool aLaFin,
                                              Souligne* precedente)
{
    if (auto* l = monControleurCocoa->correctionDetectionsView(); l != nullptr)
        l->ajouteDetectionsDansListe(soulignes, aLaFin, precedente);
}

Couleur FenCorrecteur::CouleurSurlignage(bool secondaire, std::uint16_t prisme) const
{
    if (const auto propre = FenCorrecteurCocoa::couleurParPrisme(prisme); propre.has_value())
        return Eclaircis(*propre, 0.6);
    const Prefs* prefs = Prefs::DonneInstance();
    if (prefs != nullptr) {
        if (monControleurCocoa->etatImpressionCourant() && prefs->imprimeSurlignesNoirBlanc != 0)
            return Couleur{0.8, 0.8, 0.8, 1};
        if (const auto* cocoa = dynamic_cast<const PrefsMacCocoa*>(prefs); cocoa != nullptr) {
            const InterfaceGenerale i = cocoa->DonneInterface();
            const CouleurRVBA& c = secondaire ? i.couleurSurlignesSecondaires : i.couleurSurlignes;
            if (c.definie) return Couleur{c.rouge, c.vert, c.bleu, c.alpha};
        }
    }
    // The registration defaults of the two highlight colours.
    return secondaire ? Couleur{0.8, 0.9, 1, 1} : Couleur{1, 1, 0.6, 1};
}

void FenCorrecteur::SouligneDetections(std::int32_t debut, std::int32_t fin, std::uint32_t prisme, bool dansListe)
{
    SouligneDetections(debut, fin, false, static_cast<std::uint16_t>(prisme), dansListe);
}

void FenCorrecteur::SouligneDetections(std::int32_t debut, std::int32_t fin, bool secondaire, std::uint16_t prisme,
                                       bool dansListe)
{
    FenCorrecteurCocoa& c = *monControleurCocoa;
    const Couleur couleur = CouleurSurlignage(secondaire, prisme);
    c.MetsAttributTemporaire(debut, fin, FenCorrecteurCocoa::kAttributFond, FenCorrecteurCocoa::Ecris(couleur));
    c.invalidateCursorRects();
    PrismeDetectionsView* liste = c.prismeDetections();
    if (monModeListe == 0 || liste == nullptr) return;
    UniChaine texte;
    DonneTexte(debut, fin, texte);
    const std::optional<Couleur> couleurListe = dansListe ? std::optional<Couleur>(couleur) : std::nullopt;
    if (monModeListe == 2) {
        const std::int32_t longueur = DonneLongueurTexte();
        UniChaine gauche;
        DonneTexte(debut > 99 ? debut - 100 : 0, debut, gauche);
        gauche.CoupeAuDernierRC();
        UniChaine droit;
        DonneTexte(fin, std::min(fin + 100, longueur), droit);
        droit.CoupeAuPremierRC();
        liste->ajouteDetection(Utf8(texte), Utf8(gauche), Utf8(droit), debut, fin - debut, couleurListe);
    } else {
        liste->ajouteDetection(Utf8(texte), debut, fin - debut, couleurListe);
    }
}

void FenCorrecteur::MetsActifs(std::uint32_t commandes)
{
    monControleurCocoa->setActifs(commandes);
}

void FenCorrecteur::MetsChoixReglages(std::uint16_t choix)
{
    monControleurCocoa->setChoixReglages(choix);
}

void FenCorrecteur::CacheFenetre()
{
    monControleurCocoa->annuleNotifications();
    if (plat::ui::Fenetre* f = monControleurCocoa->window(); f != nullptr) f->Cache();
}

void FenCorrecteur::CentreSelectionDansListe()
{
    if (DetectionsView* l = monControleurCocoa->detectionsView(); l != nullptr) l->centreSelectionDansListe();
}

void FenCorrecteur::RafraichisTexte(std::int32_t debut, std::int32_t longueur, int style)
{
    monControleurCocoa->MetsCouleurTexte(debut, debut + longueur, CouleurDeCode(style));
    monControleurCocoa->rafraichisTexte(true);
}

void FenCorrecteur::ChangeDeModeDetections(std::uint8_t mode)
{
    monModeListe = mode;
    monControleurCocoa->changeDeModeDetections(mode);
}

void FenCorrecteur::CommenceDetectionsMultiples(TraitementMultiple* lot)
{
    monControleurCocoa->commenceDetectionsMultiples(lot);
}

Tooltip* FenCorrecteur::PrendsTooltip()
{
    // Before the window controller exists there is nothing to show it in.
    if (monControleurCocoa == nullptr) return nullptr;
    auto* tooltip = new TooltipCocoa;
    monTooltipCocoa = tooltip;
    monControleurCocoa->prendsTooltip(tooltip);
    return tooltip;
}

void FenCorrecteur::DonneSelection(std::int32_t& debut, std::int32_t& fin)
{
    DTextView* t = monControleurCocoa->textView();
    if (t == nullptr) return;
    debut = t->DebutSelection();
    fin = debut + t->LongueurSelection();
}

void FenCorrecteur::DonneTexteSelectionne(UniChaine& texte)
{
    DTextView* t = monControleurCocoa->textView();
    if (t == nullptr) return;
    texte = DeUnites(t->TexteSelectionne());
}

void FenCorrecteur::RemplaceTexte(std::int32_t debut, std::int32_t /*fin*/, const UniChaine& /*texte*/)
{
    FenCorrecteurCocoa& c = *monControleurCocoa;
    DTextView* t = c.textView();
    if (t == nullptr) return;
    c.setAffichageAuto(false);
    c.prendsPosDefilement();
    c.coupeTexte(debut);
    c.rafraichisTexte(true);
}

void FenCorrecteur::GardeTexteEnAttente(std::int32_t debut)
{
    FenCorrecteurCocoa& c = *monControleurCocoa;
    if (c.textView() == nullptr) return;
    c.gardeTexteEnAttente(debut);
    c.rafraichisTexte(true);
}

void FenCorrecteur::OteTexteEnAttente()
{
    FenCorrecteurCocoa& c = *monControleurCocoa;
    if (c.textView() == nullptr || c.longueurEnAttente() == 0) return;
    c.setAffichageAuto(false);
    c.prendsPosDefilement();
    c.oteTexteEnAttente();
    c.rafraichisTexte(true);
}

void FenCorrecteur::EnleveSoulignements(std::int32_t debut, std::int32_t fin)
{
    FenCorrecteurCocoa& c = *monControleurCocoa;
    const bool tout = debut == -1;
    const std::int32_t d = tout ? 0 : std::max(debut, 0);
    const std::int32_t f = tout ? DonneLongueurTexte() : std::min(fin, DonneLongueurTexte());
    c.RetireAttributTemporaire(d, f, FenCorrecteurCocoa::kAttributFond);
    c.invalidateCursorRects();
    if (monModeListe == 0) return;
    if (PrismeDetectionsView* l = c.prismeDetections(); l != nullptr) {
        if (tout)
            l->enleveToutesLesDetections();
        else
            l->enleveDetectionsDansRange(debut, fin - debut);
    }
}

bool FenCorrecteur::EstVisible()
{
    const plat::ui::Fenetre* f = monControleurCocoa->window();
    return f != nullptr && f->EstVisible();
}

void FenCorrecteur::MetsTitrePrisme(const UniChaine& titre)
{
    monControleurCocoa->metsTitrePrisme(Utf8(titre));
}

bool FenCorrecteur::FocusEstDansPanneauPrisme()
{
    Note("FocusEstDansPanneauPrisme");
    return monControleurCocoa->focusEstDansPanneauPrisme();
}

void FenCorrecteur::ActiveTexte()
{
    if (plat::ui::Fenetre* f = monControleurCocoa->window(); f != nullptr)
        f->PrendsPremierRepondeur(monControleurCocoa->textView());
}

void FenCorrecteur::OteDetectionsDansListe(const std::vector<Souligne*>* soulignes)
{
    if (auto* l = monControleurCocoa->correctionDetectionsView(); l != nullptr) l->oteDetectionsDansListe(soulignes);
}

void FenCorrecteur::MetsSelection(std::int32_t debut, std::int32_t fin)
{
    if (DTextView* t = monControleurCocoa->textView(); t != nullptr) t->MetsSelection(debut, fin - debut);
}

void FenCorrecteur::MetsEditable(bool editable)
{
    monControleurCocoa->window()->MetsPropriete("texte.modifiable", editable ? "1" : "0");
}

void FenCorrecteur::AmeneAuPremierPlan()
{
    plat::ui::Fenetre* f = monControleurCocoa->window();
    f->OrdonneDevant();
    f->DevientCle();
    f->DevientPrincipale();
}

void FenCorrecteur::RafraichirAffichage()
{
    monControleurCocoa->rafraichirAffichage();
}

void FenCorrecteur::RafraichisListeDetections()
{
    if (DetectionsView* l = monControleurCocoa->detectionsView(); l != nullptr) l->rafraichisListeDetections();
}

void FenCorrecteur::RafraichisToi()
{
    monControleurCocoa->rafraichisToi();
}

void FenCorrecteur::AfficheTooltipDetection(int defile)
{
    TooltipCocoa* tooltip = monTooltipCocoa;
    if (tooltip == nullptr) return;
    FenCorrecteurCocoa& c = *monControleurCocoa;
    bool montre = false;
    if (tooltip->mesDrapeaux != 0) {
        auto ancre = [&](std::vector<plat::ui::Rect>& rects) {
            rects = c.rectArrayForCharacterRange(tooltip->monDebut, tooltip->maFin - tooltip->monDebut);
            if (rects.empty()) return false;
            const plat::ui::Rect v = c.rectVisible();
            const double x = rects[0].x;
            const double y = rects[0].y + 0.5 * rects[0].hauteur;
            return x >= v.x && x <= v.x + v.largeur && y >= v.y && y <= v.y + v.hauteur;
        };
        std::vector<plat::ui::Rect> rects;
        bool visible = ancre(rects);
        if (!visible && defile != 0) {
            ScrolleJusquaSelection(tooltip->monDebut, tooltip->maFin, false);
            visible = ancre(rects);
        }
        if (visible) {
            const plat::ui::Rect& r = rects[0];
            const plat::ui::Rect dansFenetre =
                c.textView()->VersFenetre(plat::ui::Rect{r.x + 1, r.y + std::rint(1.2 * r.hauteur), 0, 0});
            tooltip->Montre(plat::ui::Point{dansFenetre.x, dansFenetre.y});
            const Prefs* prefs = Prefs::DonneInstance();
            // The model has no pointer event of its own: a shown tooltip is
            // hovered unless tooltips never open on their own.
            if (prefs == nullptr || prefs->delaiTooltip != 4) tooltip->estSurvole = true;
            montre = true;
        }
    }
    if (!montre) {
        tooltip->Cache();
        if (tooltip->estSurvole) tooltip->mesDrapeaux = 0;
    }
    if (monCtrl != nullptr) monCtrl->MetsAJourCommandesActives();
}

void FenCorrecteur::RecalculePredicat()
{
    if (auto* l = monControleurCocoa->correctionDetectionsView(); l != nullptr) l->recalculePredicat();
}

void FenCorrecteur::RemplaceParControleur(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    FenCorrecteurCocoa& c = *monControleurCocoa;
    DTextView* t = c.textView();
    if (t == nullptr) return;
    const std::optional<Couleur> couleur = c.CouleurTexteA(debut);
    c.setRemplacementParControleur(true);
    const std::u16string nouveau = Unites(texte);
    // The controller records its own undo step: the text view's is not
    // asked for.
    t->replaceCharactersInRange(debut, fin - debut, nouveau);
    c.setRemplacementParControleur(false);
    if (couleur.has_value()) c.MetsCouleurTexte(debut, debut + static_cast<std::int32_t>(nouveau.size()), *couleur);
    c.rafraichisTexte(true);
}

void FenCorrecteur::ScrolleJusquaSelection(std::int32_t debut, std::int32_t fin, bool centre)
{
    monControleurCocoa->scrolleJusqua(debut, fin - debut, centre);
}

void FenCorrecteur::ScrolleSelectionAuMilieu(bool centre)
{
    DTextView* t = monControleurCocoa->textView();
    if (t != nullptr) monControleurCocoa->scrolleJusqua(t->DebutSelection(), t->LongueurSelection(), centre);
}

void FenCorrecteur::MontreSelection(std::int32_t debut, std::int32_t fin, bool defile, bool centre,
                                    std::int32_t debutPhrase, std::int32_t finPhrase)
{
    MetsSelection(debut, fin);
    // The sentence's range, when given, is the one scrolled to.
    const bool autre = finPhrase > debutPhrase;
    if (defile) ScrolleJusquaSelection(autre ? debutPhrase : debut, autre ? finPhrase : fin, centre);
}

void FenCorrecteur::SelectionneDetectionDansListe(Souligne* souligne)
{
    if (auto* l = monControleurCocoa->correctionDetectionsView(); l != nullptr)
        l->selectionneDetectionDansListe(souligne);
}

void FenCorrecteur::SelectionneDetection(std::int32_t debut, std::int32_t fin)
{
    if (PrismeDetectionsView* l = monControleurCocoa->prismeDetections(); l != nullptr)
        l->selectionneDetectionDansListe(debut, fin - debut);
}

void FenCorrecteur::SelectionneLignePrisme(int ligne)
{
    Note("SelectionneLignePrisme");
    // The tree takes the row; the focus stays where it was.
    plat::ui::Fenetre* f = monControleurCocoa->window();
    plat::ui::Vue* repondeur = f != nullptr ? f->PremierRepondeur() : nullptr;
    if (ligne >= 0 && ligne <= 0xFFFF)
        monControleurCocoa->selectionneLignePrismeDuControleur(static_cast<std::uint16_t>(ligne));
    if (f != nullptr) f->PrendsPremierRepondeur(repondeur);
}

void FenCorrecteur::SimuleClicSurBouton(std::uint32_t commande, std::uint32_t /*touche*/,
                                        std::uint32_t /*modificateurs*/)
{
    // The button of the command is pressed through its key equivalent.
    monControleurCocoa->simuleClicSurBouton(commande);
}

void FenCorrecteur::VideEditeur()
{
    monControleurCocoa->videEditeur();
}

bool FenCorrecteur::EstPrincipale()
{
    const plat::ui::Fenetre* f = monControleurCocoa->window();
    return f != nullptr && f->EstPrincipale();
}

Souligne* FenCorrecteur::CreeSouligne(int sorte, Affichage* affichage, Tas* tas, std::uint16_t jeton)
{
    if (tas == nullptr) return nullptr;
    void* place = tas->Alloue(sizeof(SouligneCocoa));
    return new (place) SouligneCocoa(sorte & 0x0F, affichage, static_cast<std::int16_t>(jeton));
}

std::int32_t FenCorrecteur::DonneTailleSouligne()
{
    return static_cast<std::int32_t>(sizeof(SouligneCocoa));
}

void FenCorrecteur::DonneTexte(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    if (monControleurCocoa->textView() == nullptr) return;
    texte = DeUnites(monControleurCocoa->sousTexte(debut, fin));
}

std::int32_t FenCorrecteur::DonneLongueurTexte()
{
    return monControleurCocoa != nullptr ? monControleurCocoa->longueur() : 0;
}

std::unique_ptr<FenAnaDet> FenCorrecteur::CreeFenAnaDet()
{
    return ::CreeFenAnaDet();
}

// ---- The undo manager: the text view's

void FenCorrecteur::DebuteGroupe(const UniChaine& titre)
{
    plat::GestionnaireAnnulations& u = monControleurCocoa->undoManager();
    u.CommenceGroupe();
    u.MetsNomAction(Utf8(titre));
}

void FenCorrecteur::EnregistreOperation(OperationUndo* operation)
{
    if (operation == nullptr) return;
    monControleurCocoa->registerUndo(OperationUndoObjC::valueWithPointer(operation));
    if (!operation->EstDansLot()) monControleurCocoa->undoManager().MetsNomAction(Utf8(operation->DonneTitre()));
}

void FenCorrecteur::TermineGroupe()
{
    monControleurCocoa->undoManager().TermineGroupe();
}

bool FenCorrecteur::PeutAnnuler()
{
    return monControleurCocoa->undoManager().PeutAnnuler();
}

bool FenCorrecteur::PeutRetablir()
{
    return monControleurCocoa->undoManager().PeutRetablir();
}

void FenCorrecteur::VideHistorique()
{
    monControleurCocoa->undoManager().EnleveActionsDe(monControleurCocoa.get());
}

// ---- The module window

plat::ui::Fenetre* FenCorrecteur::DonneFenetre() const
{
    plat::ui::Fenetre* f = monControleurCocoa != nullptr ? monControleurCocoa->window() : nullptr;
    return f != nullptr && f->EstVisible() ? f : nullptr;
}

// ---- Records and sentences

void FenCorrecteur::EffaceMarqueSouligne(Souligne* souligne, std::int32_t debut, std::int32_t fin)
{
    if (!DansLeTexte(debut, fin)) return;
    FenCorrecteurCocoa& c = *monControleurCocoa;
    if (souligne != nullptr && souligne->DonneSorte() == 1 && fin == debut + 1 && c.sousTexte(debut, fin) == u"\u00ca")
        if (DTextView* t = c.textView(); t != nullptr) t->replaceCharactersInRange(debut, 1, u" ");
    c.RetireAttributsTemporaires(debut, fin);
    c.invalidateCursorRects();
}

void FenCorrecteur::EffaceAttributsPhrase(std::int32_t debut, std::int32_t fin)
{
    if (!DansLeTexte(debut, fin)) return;
    monControleurCocoa->RetireAttributsTemporaires(debut, fin);
    monControleurCocoa->invalidateCursorRects();
}
