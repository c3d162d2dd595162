#include "hostplugins/mail/ElvorinCourrielPJ.h"

#include <unistd.h>

#include <memory>
#include <optional>

#include "base/text/UniChaine.h"
#include "connectors/core/TexoProtoTexteur.h"
#include "hostplugins/cocoa/NomConnexionModule.h"
#include "hostplugins/cocoa/TexoInterfaceWebHTMLView.h"
#include "hostplugins/mail/ClasseHote.h"
#include "hostplugins/mail/ElvorinCourrielPJBundle.h"
#include "platform/ui/Fenetre.h"

namespace {

std::string gNomProcessus;

using Objet = std::shared_ptr<ObjetHote>;

Objet Demande(ObjetHote& o, const char* selecteur)
{
    if (!o.RepondA(selecteur)) return nullptr;
    return ValeurDe<Objet>(o.Envoie(selecteur));
}

plat::ui::Fenetre* FenetreDe(ObjetHote& o, const char* selecteur)
{
    if (!o.RepondA(selecteur)) return nullptr;
    return ValeurDe<plat::ui::Fenetre*>(o.Envoie(selecteur));
}

// The Send command came from a click released with the Option key held.
bool ClicAvecOption(plat::ui::Fenetre* fenetre)
{
    if (fenetre == nullptr) return false;
    const plat::ui::Fenetre::EvenementClic* e = fenetre->EvenementCourant();
    return e != nullptr && !e->enfoncee && e->AvecOption();
}

// The web view's document: its main frame's frame view's documentView.
std::shared_ptr<VueWeb> DocumentDe(ObjetHote& vueWeb)
{
    const Objet cadre = Demande(vueWeb, "mainFrame");
    if (cadre == nullptr) return nullptr;
    const Objet vueCadre = Demande(*cadre, "frameView");
    if (vueCadre == nullptr || !vueCadre->RepondA("documentView")) return nullptr;
    return ValeurDe<std::shared_ptr<VueWeb>>(vueCadre->Envoie("documentView"));
}

std::string Utf8(const std::u16string& u)
{
    const UniChaine texte(u.data(), static_cast<int>(u.size()));
    const char* c = texte.PreteCString(UniChaine::kCodageUTF8);
    return c == nullptr ? std::string() : std::string(c);
}

using Contexte = std::optional<ContexteEnvoi>;

// Steps shared by both hooks once the host's objects passed their tests:
// the adapter over the document, the text and the send context; none when
// the message is left to the host's send.
Contexte Intervient(ObjetHote& receveur, const std::shared_ptr<VueWeb>& document, std::int64_t piecesJointes,
                    plat::ui::Fenetre* fenetreContexte, plat::ui::Fenetre* fenetreTitre)
{
    ElvorinCourrielPJBundle& controleur = ElvorinCourrielPJBundle::sharedInstance();
    auto adaptateur = std::make_shared<TexoInterfaceWebHTMLView>(document);
    adaptateur->initPourCorrecteur();
    adaptateur->setExclureTexteRepris(controleur.ElvorinPJ_texteReprisEstExclu());
    const std::int32_t longueur = adaptateur->textLength();
    if (longueur <= 0) return std::nullopt;
    std::u16string texte;
    if (!adaptateur->textRangeFrom(0, longueur, texte)) return std::nullopt;
    const Objet editeur = receveur.weak_from_this().lock();
    if (editeur == nullptr) return std::nullopt;

    ContexteEnvoi contexte;
    contexte["editor"] = editeur;
    contexte["interface"] = std::static_pointer_cast<TexoProtoTexteur>(adaptateur);
    contexte["idTexteur"] =
        NomConnexionModule(gNomProcessus.empty() ? NomProcessusCourant() : gNomProcessus, ::getpid(), document.get());
    contexte["texte"] = Utf8(texte);
    contexte["titre"] = fenetreTitre == nullptr ? std::string() : fenetreTitre->Titre();
    contexte["nbPJ"] = piecesJointes;
    if (fenetreContexte != nullptr) contexte["window"] = fenetreContexte;
    return contexte;
}

Contexte PrendMail(ObjetHote& r)
{
    if (ClicAvecOption(FenetreDe(r, "window"))) return std::nullopt;
    if (ClasseHote::Nommee("ElvorinCourrielPJBundle") == nullptr) return std::nullopt;
    if (!ElvorinCourrielPJBundle::sharedInstance().ElvorinPJ_detectionsActivees()) return std::nullopt;
    if (!r.RepondA("backEnd")) return std::nullopt;
    const char* selecteur = r.RepondA("webView")           ? "webView"
                            : r.RepondA("mainContentView") ? "mainContentView"
                                                           : nullptr;
    if (selecteur == nullptr) return std::nullopt;
    const Objet arriere = Demande(r, "backEnd");
    ClasseHote* classe = r.RepondA("backEndClass") ? ValeurDe<ClasseHote*>(r.Envoie("backEndClass")) : nullptr;
    if (arriere == nullptr || !arriere->EstMembreDe(classe)) return std::nullopt;
    std::int64_t pieces = 0;
    if (const Objet liste = Demande(*arriere, "attachments"); liste != nullptr && liste->RepondA("count"))
        pieces = ValeurDe<std::int64_t>(liste->Envoie("count"));
    const Objet vue = Demande(r, selecteur);
    if (vue == nullptr || !vue->EstUn(ClasseHote::Nommee("WebView"))) return std::nullopt;
    const std::shared_ptr<VueWeb> document = DocumentDe(*vue);
    if (document == nullptr) return std::nullopt;
    plat::ui::Fenetre* fenetre = FenetreDe(r, "window");
    return Intervient(r, document, pieces, nullptr, fenetre);
}

Contexte PrendOutlook(ObjetHote& r)
{
    plat::ui::Fenetre* fenetre = FenetreDe(r, "correspondingComposeViewWindow");
    if (ClicAvecOption(fenetre)) return std::nullopt;
    if (ClasseHote::Nommee("ElvorinCourrielPJBundle") == nullptr) return std::nullopt;
    if (!ElvorinCourrielPJBundle::sharedInstance().ElvorinPJ_detectionsActivees()) return std::nullopt;
    if (!r.RepondA("attachmentsController") || !r.RepondA("webView")) return std::nullopt;
    std::int64_t pieces = 0;
    if (const Objet pj = Demande(r, "attachmentsController");
        pj != nullptr && pj->RepondA("hasListedAttachments") && ValeurDe<bool>(pj->Envoie("hasListedAttachments")))
        pieces = 1;
    const Objet vue = Demande(r, "webView");
    if (vue == nullptr || !vue->EstUn(ClasseHote::Nommee("WebView"))) return std::nullopt;
    const std::shared_ptr<VueWeb> document = DocumentDe(*vue);
    if (document == nullptr) return std::nullopt;
    return Intervient(r, document, pieces, fenetre, fenetre);
}

ValeurHote Crochet(Contexte (*prend)(ObjetHote&), ObjetHote& receveur, const ValeurHote& expediteur)
{
    Contexte contexte;
    try {
        contexte = prend(receveur);
    } catch (...) {
        contexte.reset();
    }
    if (contexte) {
        // The controller sends later, when the check allows.
        ElvorinCourrielPJBundle::sharedInstance().ElvorinPJ_intervenir(*contexte);
    } else {
        // The host's own send, through the exchanged method.
        receveur.Envoie("ElvorinPJ_send:", expediteur);
    }
    return {};
}

}  // namespace

ValeurHote CrochetEnvoiMail(ObjetHote& receveur, const ValeurHote& expediteur)
{
    return Crochet(&PrendMail, receveur, expediteur);
}

ValeurHote CrochetEnvoiOutlook(ObjetHote& receveur, const ValeurHote& expediteur)
{
    return Crochet(&PrendOutlook, receveur, expediteur);
}

void MetsNomProcessusHote(const std::string& nom)
{
    gNomProcessus = nom;
}
