/*
 * Turns an alert request into buttons, titles and keys, shows it, and translates the clicked
 * position back into a button value. Most entry points build a DemandeAlerte and hand it to
 * MontreDemande, which moves to the main thread, where MontreDemandeIci runs the alert modally or
 * as a sheet. During a modal run tAlerteEnCours points at the request, so that the installed
 * answerer can find it. The alert silenced by a preference builds its own window but publishes
 * itself to the answerer in the same way.
 */
#include "app/shell/DAlerte.h"

#include <memory>

#include "app/shell/Alertes.h"
#include "app/shell/FenAlerte.h"
#include "app/shell/PreferencesAlertes.h"
#include "base/text/ErreurGlobale.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/foundation/Paquet.h"
#include "platform/runloop/Boucle.h"
#include "platform/runloop/ExecuteSurLeFilPrincipal.h"
#include "platform/ui/Alerte.h"

namespace {

using Bouton = DDialogue::typBoutonDlg;

// The buttons of kinds 0 to 7, in the order they are added, with the kind's
// Return and Escape buttons.
struct BoutonsDeSorte {
    // Slots past nombre are zero, which is itself a real button value, so readers must stop at
    // nombre.
    Bouton boutons[3];
    int nombre;
    Bouton retour;
    Bouton echappement;
};

// Indexed by the kind's value, so the rows must follow the enumeration. Return need not go to the
// first button: the first row adds Annuler, Essayer, Continuer and gives Return to Essayer.
constexpr BoutonsDeSorte kSortes[8] = {
    {{DDialogue::kBoutonAnnuler, DDialogue::kBoutonEssayer, DDialogue::kBoutonContinuer},
     3,
     DDialogue::kBoutonEssayer,
     DDialogue::kBoutonContinuer},
    {{DDialogue::kBoutonAnnuler, DDialogue::kBoutonReessayer, DDialogue::kBoutonIgnorer},
     3,
     DDialogue::kBoutonReessayer,
     DDialogue::kBoutonIgnorer},
    {{DDialogue::kBoutonOK}, 1, DDialogue::kBoutonOK, DDialogue::kBoutonOK},
    {{DDialogue::kBoutonOK, DDialogue::kBoutonAnnuler}, 2, DDialogue::kBoutonOK, DDialogue::kBoutonAnnuler},
    {{DDialogue::kBoutonOui, DDialogue::kBoutonNon}, 2, DDialogue::kBoutonOui, DDialogue::kBoutonNon},
    {{DDialogue::kBoutonOui, DDialogue::kBoutonNon, DDialogue::kBoutonAnnuler},
     3,
     DDialogue::kBoutonOui,
     DDialogue::kBoutonAnnuler},
    {{DDialogue::kBoutonReessayer, DDialogue::kBoutonAnnuler},
     2,
     DDialogue::kBoutonReessayer,
     DDialogue::kBoutonAnnuler},
    {{DDialogue::kBoutonContinuer, DDialogue::kBoutonAnnuler},
     2,
     DDialogue::kBoutonContinuer,
     DDialogue::kBoutonAnnuler},
};

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Any level other than critical and information takes the warning style.
plat::ui::StyleAlerte StyleDeNiveau(DDialogue::typNiveauDlg niveau)
{
    switch (niveau) {
        case DDialogue::kNiveauCritique: return plat::ui::StyleAlerte::Critique;
        case DDialogue::kNiveauInformation: return plat::ui::StyleAlerte::Information;
        default: return plat::ui::StyleAlerte::Avertissement;
    }
}

// The button a clicked position stands for.
Bouton Traduis(DDialogue::typSorteDlg sorte, int nombre, long position)
{
    // With no buttons, position 0 already ends here.
    if (position < 0 || position >= nombre) return DDialogue::kBoutonAucun;
    if (sorte < DDialogue::kSorteBoutonsAppelant) return kSortes[sorte].boutons[position];
    // Caller titles are added last first, so positions count down: of three buttons, position 0
    // carries the third title and answers kBoutonAppelant3, position 2 the first title and
    // kBoutonAppelant1. This must stay the mirror of the title order in MontreDemandeIci.
    if (sorte == DDialogue::kSorteBoutonsAppelant) {
        if (nombre == 3)
            return position == 0   ? DDialogue::kBoutonAppelant3
                   : position == 1 ? DDialogue::kBoutonAppelant2
                                   : DDialogue::kBoutonAppelant1;
        if (nombre == 2) return position == 0 ? DDialogue::kBoutonAppelant2 : DDialogue::kBoutonAppelant1;
        return DDialogue::kBoutonAppelant1;
    }
    return DDialogue::kBoutonAucun;
}

// Swaps x and y and passes other values through, so kBoutonAppelant2 survives the three-button
// exchange of 1 and 3.
Bouton Echange(Bouton b, Bouton x, Bouton y)
{
    return b == x ? y : b == y ? x : b;
}

// The alert on screen of this thread's current modal run, for the answerer.
struct AlerteEnCours {
    // Both pointers are borrowed from the function running the alert and hold only for the length
    // of that run.
    const plat::ui::Alerte* alerte;
    const DemandeAlerte* demande;
    DDialogue::typSorteDlg sorte;
    int nombre;
    // Set when the chosen answer matches no button; reponse then replaces the translated position.
    bool imposee = false;
    Bouton reponse = DDialogue::kBoutonAucun;
};
// Each run saves the previous pointer and puts it back, so nested alerts see their own entry.
thread_local AlerteEnCours* tAlerteEnCours = nullptr;

// The modal run's answer: the scripted answerer (or the log line) chooses a
// button; it is clicked when the alert has it, and answered as it is
// otherwise.
void RepondsParLeService(plat::ui::Alerte& a)
{
    AlerteEnCours* c = tAlerteEnCours;
    // An alert that did not publish itself is left alone, since c would describe another alert's
    // buttons.
    if (c == nullptr || c->alerte != &a) return;
    Bouton choisi = RepondsAlerte(*c->demande);
    for (int p = 0; p < c->nombre; ++p) {
        // Compares through Traduis and not the tags: with three caller buttons, position 0 is
        // tagged kBoutonAppelant1 yet answers kBoutonAppelant3.
        if (Traduis(c->sorte, c->nombre, p) == choisi) {
            a.Boutons()[static_cast<size_t>(p)]->Clique();
            return;
        }
    }
    // The stop code -2 is no position. MontreDemandeIci tests imposee before translating, so the
    // chosen answer reaches the caller unchanged.
    c->imposee = true;
    c->reponse = choisi;
    a.ArreteModal(-2);
}

// defaut and annuler are working copies: they are first made to fit the kind, then, for caller
// buttons, renumbered to the added order before the button loop compares them.
DDialogue::typBoutonDlg MontreDemandeIci(const FenAlerte* parent, const DemandeAlerte& demande, Bouton defaut,
                                         Bouton annuler)
{
    const auto sorte = demande.sorte;
    // The caller's pair must fit the kind.
    bool incoherent =
        (defaut == DDialogue::kBoutonOK && sorte != DDialogue::kSorteOK && sorte != DDialogue::kSorteOKAnnuler) ||
        (annuler == DDialogue::kBoutonAnnuler && sorte != DDialogue::kSorteOKAnnuler &&
         sorte != DDialogue::kSorteOuiNonAnnuler && sorte != DDialogue::kSorteReessayerAnnuler &&
         sorte != DDialogue::kSorteContinuerAnnuler);
    // One misfit replaces both buttons. The MessageAlerteChaines form that takes a kind relies on
    // this: it passes OK and Annuler whatever the kind, and an Oui/Non kind ends with Non on
    // Escape.
    if (incoherent) {
        defaut = DDialogue::BoutonRetour(sorte);
        annuler = BoutonEchappement(sorte);
    }

    // Shared because a sheet outlives this function: its end handler holds a reference, then moves
    // it into a task posted on the loop, so that the alert is not destroyed while its own handler
    // runs.
    auto alerte = std::make_shared<plat::ui::Alerte>();
    alerte->MetsIdentifiant("alerte");
    alerte->MetsStyle(StyleDeNiveau(demande.niveau));

    int nombre = 0;
    if (sorte < DDialogue::kSorteBoutonsAppelant) {
        nombre = kSortes[sorte].nombre;
    } else if (sorte == DDialogue::kSorteBoutonsAppelant) {
        // Titles past the third are ignored, which also keeps nombre within kProvisoires.
        nombre = static_cast<int>(std::min<size_t>(demande.boutons.size(), 3));
        // The button loop numbers caller buttons in added order, the reverse of the caller's
        // numbering, so the pair is renumbered to match. With three titles, a defaut of
        // kBoutonAppelant1 becomes kBoutonAppelant3 and meets i = 2, the button given the first
        // title; a click there is position 2, which Traduis turns back into kBoutonAppelant1. A
        // single button needs no exchange.
        if (nombre == 3) {
            defaut = Echange(defaut, DDialogue::kBoutonAppelant1, DDialogue::kBoutonAppelant3);
            annuler = Echange(annuler, DDialogue::kBoutonAppelant1, DDialogue::kBoutonAppelant3);
        } else if (nombre == 2) {
            defaut = Echange(defaut, DDialogue::kBoutonAppelant1, DDialogue::kBoutonAppelant2);
            annuler = Echange(annuler, DDialogue::kBoutonAppelant1, DDialogue::kBoutonAppelant2);
        }
    }
    static const char* const kProvisoires[3] = {"Oui", "Non", "Annuler"};
    // Key equivalents are cleared first, so that only the Return and Escape assigned in the next
    // loop apply.
    for (int i = 0; i < nombre; ++i) alerte->AjouteBouton(kProvisoires[i]).MetsEquivalentClavier({});
    for (int i = 0; i < nombre; ++i) {
        auto& b = *alerte->Boutons()[static_cast<size_t>(i)];
        Bouton represente;
        if (sorte < DDialogue::kSorteBoutonsAppelant) {
            represente = kSortes[sorte].boutons[i];
            b.MetsTitre(Utf8(TitreBoutonDlg(represente)));
        } else {
            // Needs the caller button values to be consecutive in the enumeration.
            represente = static_cast<Bouton>(DDialogue::kBoutonAppelant1 + i);
            // The caller's first title goes to the last added button.
            const UniChaine& titre = demande.boutons[static_cast<size_t>(nombre - 1 - i)];
            // An empty caller title leaves the provisional one, such as "Oui" on the first added
            // button.
            if (!titre.EstVide()) b.MetsTitre(Utf8(titre));
        }
        if (represente == defaut) b.MetsEquivalentClavier("\r");
        if (represente == annuler) {
            // A button that is both default and cancel keeps Return as its key equivalent; Escape
            // is then tied to it by MetsBoutonEchappement alone.
            if (represente != defaut) b.MetsEquivalentClavier("\x1b");
            alerte->MetsBoutonEchappement(&b);
        }
        b.MetsTag(static_cast<long>(represente));
    }
    alerte->MetsMessage(Utf8(demande.message));
    alerte->MetsInformation(Utf8(demande.explication));

    plat::ui::Fenetre* fenetreParent = parent != nullptr ? parent->FenetreAffichee() : nullptr;
    long position;
    // Only an alert with at most one possible answer may return before the click. With two or
    // three buttons it runs modally even when there is a parent.
    if (nombre <= 1 && fenetreParent != nullptr) {
        // A sheet without delegate: the first button is the answer at once;
        // the sheet stays on its parent until it is clicked.
        alerte->CommenceFeuilleAlerte(
            *fenetreParent, [alerte](long) mutable { plat::Boucle::Courante().Poste([garde = std::move(alerte)] {}); });
        position = 0;
    } else {
        AlerteEnCours enCours{alerte.get(), &demande, sorte, nombre};
        AlerteEnCours* precedente = tAlerteEnCours;
        // Published before the run starts, because the answerer looks for it during the run.
        tAlerteEnCours = &enCours;
        position = alerte->LanceModalAlerte();
        // Put back before enCours goes out of scope, so that the pointer does not outlive it and
        // an outer run finds its own entry again.
        tAlerteEnCours = precedente;
        if (enCours.imposee) return enCours.reponse;
    }
    return Traduis(sorte, nombre, position);
}

// The window model lives on the main thread: an alert asked from another
// thread is shown there, and only the asking thread waits for its answer.
DDialogue::typBoutonDlg MontreDemande(const FenAlerte* parent, const DemandeAlerte& demande, Bouton defaut,
                                      Bouton annuler)
{
    Bouton reponse = DDialogue::kBoutonAucun;
    // The block captures by reference, so this depends on the call returning only after the block
    // has run.
    plat::ExecuteSurLeFilPrincipal([&] { reponse = MontreDemandeIci(parent, demande, defaut, annuler); });
    return reponse;
}

// Titles count only for the caller's kind. A null title is skipped, not kept as an empty one, so
// later titles move up: null, "B", null gives one button, answered as kBoutonAppelant1.
DemandeAlerte Demande(DDialogue::typNiveauDlg niveau, const UniChaine& message, const UniChaine& information,
                      DDialogue::typSorteDlg sorte, const UniChaine* t1, const UniChaine* t2, const UniChaine* t3)
{
    DemandeAlerte d{niveau, sorte, message, information};
    if (sorte == DDialogue::kSorteBoutonsAppelant) {
        for (const UniChaine* t : {t1, t2, t3}) {
            if (t != nullptr) d.boutons.push_back(*t);
        }
    }
    return d;
}

DemandeAlerte DemandeStockee(DDialogue::typNiveauDlg niveau, int groupe, int numero, DDialogue::typSorteDlg sorte)
{
    DemandeAlerte d{niveau, sorte, DDialogue::MessageStocke(groupe),
                    numero < 0 ? UniChaine() : DDialogue::MessageStocke(numero)};
    // The numbers travel with the texts, so RepondsAlerte receives both.
    d.noMessage = groupe;
    d.noExplication = numero;
    return d;
}

// A negative group is read as 0. The request starts without an explanation, then the code fills
// it: 5 gives "Code: 5", while noExplication stays -1.
void MessageCode(DDialogue::typNiveauDlg niveau, int groupe, int code)
{
    DemandeAlerte d = DemandeStockee(niveau, groupe < 0 ? 0 : groupe, -1, DDialogue::kSorteOK);
    d.explication = UniChaine(UniChaine::kCodageUTF8, "Code: %1ld", static_cast<long>(code));
    MontreDemande(nullptr, d, DDialogue::kBoutonOK, DDialogue::kBoutonOK);
}

}  // namespace

std::vector<DDialogue::typBoutonDlg> BoutonsDeLaSorte(DDialogue::typSorteDlg sorte)
{
    // Must precede the indexing, since these kinds have no row in kSortes.
    if (sorte >= DDialogue::kSorteBoutonsAppelant) return {};
    const BoutonsDeSorte& b = kSortes[sorte];
    return std::vector<DDialogue::typBoutonDlg>(b.boutons, b.boutons + b.nombre);
}

DDialogue::typBoutonDlg MontreDemandeAlerte(const DemandeAlerte& demande)
{
    // The request's own Escape button wins over the kind's; the pair still goes through the fit
    // check in MontreDemandeIci.
    const Bouton annuler =
        demande.boutonAnnuler != DDialogue::kBoutonAucun ? demande.boutonAnnuler : BoutonEchappement(demande.sorte);
    return MontreDemande(nullptr, demande, BoutonRetourDemande(demande), annuler);
}

void InstalleRepondeurDuService()
{
    plat::ui::Alerte::MetsRepondeur(RepondsParLeService);
}

UniChaine TitreBoutonDlg(DDialogue::typBoutonDlg bouton)
{
    // The localisation key of each button, and the title when the key has
    // no translation and is not itself the title.
    static const char* const kCles[12] = {"Abandonner", "Annuler", "Continuer", "Essayer",    "Ignorer", "Non",
                                          "Non a tout", "OK",      "Oui",       "Oui a tout", "Quitter", "Reessayer"};
    static const char* const kDefauts[12] = {"",           "", "", "",           "", "",
                                             "Non à tout", "", "", "Oui à tout", "", "Réessayer"};
    // Both tables are indexed by the button's value and must follow the enumeration; this test
    // keeps kBoutonAucun out of them.
    if (bouton > DDialogue::kBoutonReessayer) return UniChaine();
    return UniChaine(plat::Paquet::Principal().ChaineLocalisee(kCles[bouton], kDefauts[bouton]).c_str(),
                     UniChaine::kCodageUTF8);
}

DDialogue::typBoutonDlg BoutonEchappement(DDialogue::typSorteDlg sorte)
{
    if (sorte < DDialogue::kSorteBoutonsAppelant) return kSortes[sorte].echappement;
    // This is the caller's numbering; MontreDemandeIci converts it to the added order.
    if (sorte == DDialogue::kSorteBoutonsAppelant) return DDialogue::kBoutonAppelant2;
    return DDialogue::kBoutonAucun;
}

DDialogue::typBoutonDlg DAlerte(const FenAlerte* parent, DDialogue::typNiveauDlg niveau, const UniChaine& message,
                                const UniChaine& information, DDialogue::typSorteDlg sorte,
                                DDialogue::typBoutonDlg boutonDefaut, DDialogue::typBoutonDlg boutonAnnuler,
                                const char*, bool, const UniChaine* titre1, const UniChaine* titre2,
                                const UniChaine* titre3)
{
    // Comes before the alert is shown, because it installs the answerer that the modal run uses.
    InstalleAlertesApplication();
    return MontreDemande(parent, Demande(niveau, message, information, sorte, titre1, titre2, titre3), boutonDefaut,
                         boutonAnnuler);
}

DDialogue::typBoutonDlg DAlerte(DDialogue::typNiveauDlg niveau, const UniChaine& message, const UniChaine& information,
                                DDialogue::typSorteDlg sorte, DDialogue::typBoutonDlg boutonDefaut,
                                DDialogue::typBoutonDlg boutonAnnuler, const char* clePref, bool drapeau,
                                const UniChaine* titre1, const UniChaine* titre2, const UniChaine* titre3)
{
    return DAlerte(nullptr, niveau, message, information, sorte, boutonDefaut, boutonAnnuler, clePref, drapeau, titre1,
                   titre2, titre3);
}

DDialogue::typBoutonDlg DAlerte(const FenAlerte* parent, DDialogue::typNiveauDlg niveau, int groupe, int numero,
                                DDialogue::typSorteDlg sorte, DDialogue::typBoutonDlg boutonDefaut,
                                DDialogue::typBoutonDlg boutonAnnuler, const char*, bool, const UniChaine* titre1,
                                const UniChaine* titre2, const UniChaine* titre3)
{
    InstalleAlertesApplication();
    DemandeAlerte d = DemandeStockee(niveau, groupe, numero, sorte);
    // DemandeStockee takes no titles, so the request is rebuilt from its texts. Demande does not
    // know the stored numbers, which must be copied again.
    DemandeAlerte avecTitres = Demande(niveau, d.message, d.explication, sorte, titre1, titre2, titre3);
    avecTitres.noMessage = groupe;
    avecTitres.noExplication = numero;
    return MontreDemande(parent, avecTitres, boutonDefaut, boutonAnnuler);
}

DDialogue::typBoutonDlg DAlerte(DDialogue::typNiveauDlg niveau, int groupe, int numero, DDialogue::typSorteDlg sorte,
                                DDialogue::typBoutonDlg boutonDefaut, DDialogue::typBoutonDlg boutonAnnuler,
                                const char* clePref, bool drapeau, const UniChaine* titre1, const UniChaine* titre2,
                                const UniChaine* titre3)
{
    return DAlerte(nullptr, niveau, groupe, numero, sorte, boutonDefaut, boutonAnnuler, clePref, drapeau, titre1,
                   titre2, titre3);
}

DDialogue::typBoutonDlg MessageAlerte(const FenAlerte* parent, DDialogue::typNiveauDlg niveau, int groupe, int numero)
{
    // Return and Escape share the one button. When the parent has a displayed window this is a
    // sheet, and kBoutonOK comes back at once.
    return DAlerte(parent, niveau, groupe, numero, DDialogue::kSorteOK, DDialogue::kBoutonOK, DDialogue::kBoutonOK);
}

DDialogue::typBoutonDlg MessageAlerteChaines(const FenAlerte* parent, DDialogue::typNiveauDlg niveau,
                                             const UniChaine& message)
{
    return DAlerte(parent, niveau, message, UniChaine(), DDialogue::kSorteOK, DDialogue::kBoutonOK,
                   DDialogue::kBoutonOK);
}

DDialogue::typBoutonDlg MessageAlerteChaines(DDialogue::typNiveauDlg niveau, const UniChaine& message)
{
    return MessageAlerteChaines(nullptr, niveau, message);
}

DDialogue::typBoutonDlg MessageAlerteChaines(const FenAlerte* parent, DDialogue::typNiveauDlg niveau,
                                             const UniChaine& message, const UniChaine& information,
                                             DDialogue::typSorteDlg sorte)
{
    return DAlerte(parent, niveau, message, information, sorte, DDialogue::kBoutonOK, DDialogue::kBoutonAnnuler);
}

void MessageCritiqueCode(int groupe, int code)
{
    InstalleAlertesApplication();
    MessageCode(DDialogue::kNiveauCritique, groupe, code);
}

void MessageAvertissementCode(int groupe, int code)
{
    InstalleAlertesApplication();
    MessageCode(DDialogue::kNiveauAvertissement, groupe, code);
}

void AlerteEtQuitte(int groupe)
{
    if (groupe > 0) {
        // Without a parent the alert runs modally, so the loop stops only after the answer; a
        // sheet would return at once. A group of 0 or below skips the alert but still stops the
        // loop.
        DAlerte(nullptr, DDialogue::kNiveauCritique, groupe, -1, DDialogue::kSorteOK, DDialogue::kBoutonOK,
                DDialogue::kBoutonOK);
    }
    plat::Boucle::Principale().Arrete();
}

void MessageAlerteChainesAffichaySelonPref(DDialogue::typNiveauDlg, const UniChaine& titre, const UniChaine& texte,
                                           const UniChaine& cle)
{
    InstalleAlertesApplication();
    plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees();
    const std::string cleUtf8 = Utf8(cle);
    if (prefs != nullptr) {
        if (const auto* dico = prefs->DonneDictionnaire(kPrefAlertesDict)) {
            auto it = dico->find(cleUtf8);
            if (it != dico->end()) {
                // Only a stored number that reads as true silences the alert; a value of another
                // type does not.
                if (it->second.EstNombre() && it->second.DonneBooleen()) return;
            }
        }
    }
    auto alerte = std::make_unique<plat::ui::Alerte>();
    alerte->MetsIdentifiant("alerte");
    alerte->MetsStyle(plat::ui::StyleAlerte::Information);
    const auto& paquet = plat::Paquet::Principal();
    alerte->AjouteBouton(paquet.ChaineLocalisee("OK")).MetsTag(DDialogue::kBoutonOK);
    alerte->MetsMessage(Utf8(titre));
    alerte->MetsInformation(Utf8(texte));
    auto& boite = alerte->VueContenu().AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Case,
                                                                          plat::ui::Rect{20, 20, 200, 18});
    boite.MetsIdentifiant("nePlusMontrer");
    boite.MetsTitre(paquet.ChaineLocalisee("Ne plus montrer ce dialogue"));
    // Needed by the answerer alone: with the OK kind and one button, position 0 translates to
    // kBoutonOK.
    DemandeAlerte d{DDialogue::kNiveauInformation, DDialogue::kSorteOK, titre, texte};
    AlerteEnCours enCours{alerte.get(), &d, DDialogue::kSorteOK, 1};
    AlerteEnCours* precedente = tAlerteEnCours;
    tAlerteEnCours = &enCours;
    // The result is dropped, because only the check box matters afterwards.
    alerte->LanceModalAlerte();
    tAlerteEnCours = precedente;
    // Without a preference store the choice is not kept, and the alert appears at each call.
    if (prefs == nullptr) return;
    plat::ValeurPref::Dictionnaire dico;
    // Looked up again because the stored dictionary may have changed while the alert was on
    // screen. Starting from a copy keeps the other keys.
    if (const auto* stocke = prefs->DonneDictionnaire(kPrefAlertesDict)) dico = *stocke;
    // boite belongs to the alert, which must still be alive here. An unticked box is stored as
    // false, so the next call shows the alert again.
    dico[cleUtf8] = plat::ValeurPref::Booleen(boite.Etat() == plat::ui::EtatControle::Allume);
    prefs->Mets(kPrefAlertesDict, plat::ValeurPref::DeDictionnaire(std::move(dico)));
    prefs->Synchronise();
}
