#pragma once
// Fake compose windows of the two mail hosts, for the mail plug-ins' tests:
// each host's run-time classes registered by name, one compose controller
// (a host object) with its send action, its window of the window model
// (title, a Send button) and a fake web document holding the message, and
// a journal of what the host sent ("envoi: <text>").
//
// The system mail application's compose controller ("MailDocumentEditor",
// or "WebMessageEditor") answers send:, window, backEnd, backEndClass and
// webView or mainContentView; its back end answers attachments (a list
// answering count). The second mail program's
// ("MessageComposeViewController") answers sendMessage:, webView,
// attachmentsController (answering hasListedAttachments) and
// correspondingComposeViewWindow. The options take each piece away or
// change it, for the plug-ins' fallbacks.

#include <memory>
#include <string>
#include <vector>

#include "hostplugins/mail/ClasseHote.h"
#include "hostplugins/mail/ObjetHote.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "tests/hostplugins/cocoa/FauxVueWeb.h"

namespace courrielleur_factice {

struct OptionsComposition {
    // The compose controller's class name (empty: the host has none).
    std::string classeComposition = "MailDocumentEditor";
    bool avecClasseBundle = true;  // "MVMailBundle"
    // The view message the controller answers: "webView",
    // "mainContentView" or none.
    std::string selecteurVue = "webView";
    bool vueEstWebView = true;
    bool repondBackEnd = true;
    // The back end is of a subclass of backEndClass.
    bool backEndSousClasse = false;
    bool backEndRepondPiecesJointes = true;
    int piecesJointes = 0;
    // The second mail program's controller answers attachmentsController.
    bool repondControleurPiecesJointes = true;
    bool repondSendMessage = true;
    std::u16string texte;
    std::string titre = "Nouveau message";
};

class CompositionFactice {
public:
    // `outlook`: the second mail program's compose window, else the system
    // mail application's.
    CompositionFactice(bool outlook, OptionsComposition o) : options(std::move(o)), estOutlook(outlook)
    {
        ClasseHote::Enregistre(nsobject);
        ClasseHote::Enregistre(classeWebView);
        ClasseHote::Enregistre(classeObjet);
        ClasseHote::Enregistre(classeBackEnd);
        ClasseHote::Enregistre(classeBackEndDerive);
        if (!outlook && options.avecClasseBundle) {
            classeBundle = std::make_unique<ClasseHote>("MVMailBundle", &nsobject);
            classeBundle->AjouteMethodeDeClasse("registerBundle", [this](ClasseHote& c, const ValeurHote&) {
                journal.push_back("registerBundle " + c.Nom());
                return ValeurHote{};
            });
            ClasseHote::Enregistre(*classeBundle);
        }
        const std::string nom = outlook && options.classeComposition == "MailDocumentEditor"
                                    ? std::string("MessageComposeViewController")
                                    : options.classeComposition;
        classeComposition = std::make_unique<ClasseHote>(nom.empty() ? "SansNom" : nom, &nsobject);
        if (!nom.empty()) ClasseHote::Enregistre(*classeComposition);

        fenetre.MetsTitre(options.titre);
        auto& bouton = fenetre.VueContenu().AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton,
                                                                               plat::ui::Rect{20, 20, 90, 24});
        bouton.MetsTitre("Envoyer");
        bouton.MetsIdentifiant("envoyer");
        bouton.MetsAction([this](plat::ui::Controle&) { Envoyer(); });
        // The message as the window shows it (the document is no view).
        corps = &fenetre.VueContenu().AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette,
                                                                         plat::ui::Rect{20, 60, 600, 340});
        corps->MetsIdentifiant("corps");
        corps->MetsRetourALaLigne(true);

        document = std::make_shared<faux::VueWebFausse>();
        MetsTexte(options.texte);
        cadre = std::make_shared<ObjetHote>(&classeObjet);
        vueCadre = std::make_shared<ObjetHote>(&classeObjet);
        vueWeb = std::make_shared<ObjetHote>(options.vueEstWebView ? &classeWebView : &classeObjet);
        classeObjet.AjouteMethode("mainFrame", [this](ObjetHote&, const ValeurHote&) { return ValeurHote{cadre}; });
        classeObjet.AjouteMethode("frameView", [this](ObjetHote&, const ValeurHote&) { return ValeurHote{vueCadre}; });
        classeObjet.AjouteMethode("documentView", [this](ObjetHote&, const ValeurHote&) {
            return ValeurHote{std::static_pointer_cast<VueWeb>(document)};
        });
        classeWebView.AjouteMethode("mainFrame", [this](ObjetHote&, const ValeurHote&) { return ValeurHote{cadre}; });

        auto envoi = [this](ObjetHote&, const ValeurHote&) {
            journal.push_back("envoi: " + TexteDocument());
            return ValeurHote{};
        };
        if (outlook) {
            if (options.repondSendMessage) classeComposition->AjouteMethode("sendMessage:", envoi);
            classeComposition->AjouteMethode("correspondingComposeViewWindow",
                                             [this](ObjetHote&, const ValeurHote&) { return ValeurHote{&fenetre}; });
            if (options.repondControleurPiecesJointes) {
                controleurPiecesJointes = std::make_shared<ObjetHote>(&classeObjet);
                classeObjet.AjouteMethode("hasListedAttachments", [this](ObjetHote&, const ValeurHote&) {
                    return ValeurHote{options.piecesJointes > 0};
                });
                classeComposition->AjouteMethode("attachmentsController", [this](ObjetHote&, const ValeurHote&) {
                    return ValeurHote{controleurPiecesJointes};
                });
            }
            classeComposition->AjouteMethode("webView",
                                             [this](ObjetHote&, const ValeurHote&) { return ValeurHote{vueWeb}; });
        } else {
            classeComposition->AjouteMethode("send:", envoi);
            classeComposition->AjouteMethode("window",
                                             [this](ObjetHote&, const ValeurHote&) { return ValeurHote{&fenetre}; });
            if (!options.selecteurVue.empty()) {
                classeComposition->AjouteMethode(options.selecteurVue,
                                                 [this](ObjetHote&, const ValeurHote&) { return ValeurHote{vueWeb}; });
            }
            if (options.repondBackEnd) {
                backEnd =
                    std::make_shared<ObjetHote>(options.backEndSousClasse ? &classeBackEndDerive : &classeBackEnd);
                classeComposition->AjouteMethode("backEnd",
                                                 [this](ObjetHote&, const ValeurHote&) { return ValeurHote{backEnd}; });
            }
            classeComposition->AjouteMethode(
                "backEndClass", [this](ObjetHote&, const ValeurHote&) { return ValeurHote{&classeBackEnd}; });
            if (options.backEndRepondPiecesJointes) {
                listePiecesJointes = std::make_shared<ObjetHote>(&classeObjet);
                classeBackEnd.AjouteMethode(
                    "attachments", [this](ObjetHote&, const ValeurHote&) { return ValeurHote{listePiecesJointes}; });
                classeObjet.AjouteMethode("count", [this](ObjetHote&, const ValeurHote&) {
                    return ValeurHote{static_cast<std::int64_t>(options.piecesJointes)};
                });
            }
        }
        editeur = std::make_shared<ObjetHote>(classeComposition.get());
    }
    ~CompositionFactice()
    {
        // The classes leave the registry as they go.
        editeur.reset();
    }
    CompositionFactice(const CompositionFactice&) = delete;
    CompositionFactice& operator=(const CompositionFactice&) = delete;

    // The message in the web document: one paragraph a line.
    void MetsTexte(const std::u16string& texte)
    {
        document->racine.enfants.clear();
        document->racine.Ajoute(std::make_unique<faux::Noeud>(texte));
        document->Dispose();
        if (corps != nullptr) corps->MetsTitre(TexteDocument());
    }
    std::string TexteDocument() const
    {
        return UniChaine(document->conv.ligne.data(), static_cast<int>(document->conv.ligne.size()))
            .PreteCString(UniChaine::kCodageUTF8);
    }
    // The Send command as the host's menu runs it.
    void Envoyer() { editeur->Envoie(estOutlook ? "sendMessage:" : "send:", ValeurHote{}); }
    // A click on the Send button (with the modifiers held).
    void CliqueEnvoyer(unsigned modificateurs = 0)
    {
        const plat::ui::Point p{30, 30};
        fenetre.SourisEnfoncee(p, 1, modificateurs);
        fenetre.SourisRelachee(p, 1, modificateurs);
    }
    int Envois() const
    {
        int n = 0;
        for (const auto& l : journal) n += l.rfind("envoi: ", 0) == 0 ? 1 : 0;
        return n;
    }

    OptionsComposition options;
    bool estOutlook;
    ClasseHote nsobject{"NSObject"};
    ClasseHote classeWebView{"WebView", &nsobject};
    ClasseHote classeObjet{"ObjetFactice", &nsobject};
    ClasseHote classeBackEnd{"ComposeBackEnd", &nsobject};
    ClasseHote classeBackEndDerive{"ComposeBackEndDerive", &classeBackEnd};
    std::unique_ptr<ClasseHote> classeBundle;
    std::unique_ptr<ClasseHote> classeComposition;
    plat::ui::Fenetre fenetre{plat::ui::Rect{100, 100, 640, 420}};
    plat::ui::Controle* corps = nullptr;
    std::shared_ptr<faux::VueWebFausse> document;
    std::shared_ptr<ObjetHote> cadre, vueCadre, vueWeb, backEnd, listePiecesJointes, controleurPiecesJointes;
    std::shared_ptr<ObjetHote> editeur;
    std::vector<std::string> journal;
};

}  // namespace courrielleur_factice
