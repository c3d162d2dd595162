/*
 * Builds the two sets of message handlers through which an editor is reached by name. In
 * CreeRelais a table turns messages into requests sent through the proxy, while a second group
 * reads the fields that later answers fill; a caller therefore sends, polls kReponseRecue, then
 * reads the answer. In CreeDirect the handlers call the EditeurDistant and return its result in
 * the same call. The handlers of one set share one state object, which __shutdown empties, leaving
 * them their fixed answers. DemarreServeurTexteMozilla registers a direct set and gives the
 * service to its caller.
 */
#include "hostplugins/navigateur/TexoMozillaInterface.h"

#include <string>
#include <vector>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/TexoProtoTexteurOo.h"
#include "hostplugins/protocole/TexoProtoRelais.h"
#include "platform/sys/Journal.h"

namespace navigateur {

namespace {

using plat::ValeurIPC;
using plat::ValeurPref;

// The server's hold on the proxy: shared by its messages, dropped by
// __shutdown.
struct EtatRelais {
    // Handlers hold the same EtatRelais, so resetting this one pointer takes the proxy from them
    // all while they stay registered.
    std::shared_ptr<InterfaceProxy> monObj;
    std::function<bool()> enleveTexteRepris;
};

// An absent argument reads as 0, so a message sent with too few arguments still makes a request.
std::int32_t Entier(const std::vector<ValeurIPC>& a, std::size_t i)
{
    return i < a.size() ? AnnuairePairs::EnEntier(a[i]) : 0;
}

std::string Texte(const std::vector<ValeurIPC>& a, std::size_t i)
{
    return i < a.size() ? InterfaceProxy::EnUtf8(AnnuairePairs::EnTexte(a[i])) : std::string();
}

ValeurIPC Utf16(const UniChaine& texte)
{
    return ValeurIPC::Utf16(std::u16string(texte.Vue()));
}

// A request's members after its code: (name, value) in order.
using Membres = std::vector<std::pair<const char*, ValeurPref>>;

// One row per message: CreeRelais registers a handler under selecteur that sends code with the
// members and returns reponse, whether or not the request went.
struct MessageRelais {
    const char* selecteur;
    const char* code;
    // Clears the received flag before it goes.
    bool attendReponse;
    // Builds the members from the arguments.
    std::function<Membres(const std::vector<ValeurIPC>&, const EtatRelais&)> membres;
    // The placeholder answer.
    ValeurIPC reponse;
};

Membres Aucun(const std::vector<ValeurIPC>&, const EtatRelais&)
{
    return {};
}

// Example: selectionneIntervalle:to: with 3 and 8 gives a request whose message is _d7l, then _d2I
// 3 and _d2W 8.
Membres Plage(const std::vector<ValeurIPC>& a, const EtatRelais&)
{
    return {{"_d2I", ValeurPref::Entier(Entier(a, 0))}, {"_d2W", ValeurPref::Entier(Entier(a, 1))}};
}

// The text's place varies: it is argument 2 in peutCorriger:to:with:, but 3 in
// corrigeDansTexteur:to:delta:with:, where the delta takes place 2.
Membres PlageEtTexte(std::size_t indexTexte, const std::vector<ValeurIPC>& a)
{
    return {{"_d2I", ValeurPref::Entier(Entier(a, 0))},
            {"_d2W", ValeurPref::Entier(Entier(a, 1))},
            {"_d4d", ValeurPref::Chaine(Texte(a, indexTexte))}};
}

Membres Identifiant(const std::vector<ValeurIPC>& a, const EtatRelais&)
{
    return {{"ID", ValeurPref::Chaine(Texte(a, 0))}};
}

// The requests of the messages that need the script.
const std::vector<MessageRelais>& TableRelais()
{
    // Static because the handlers made by CreeRelais keep references to its rows; a table rebuilt
    // on each call would leave them dangling. The rows hold no proxy, so several relays can share
    // them.
    static const std::vector<MessageRelais> kTable = {
        {texoproto::kInitialiseCommunication, "_d", false, Identifiant, ValeurIPC()},
        {texoproto::kInitialiseTexteur, "_d58", false, Identifiant, ValeurIPC()},
        {"initPourCorrecteur", "_d5u", false, Aucun, ValeurIPC::Entier32(1)},
        {"initPourOutils", "_d5n", false, Aucun, ValeurIPC::Entier32(1)},
        {"synchronisePositions", "_d54", true, Aucun, ValeurIPC::Entier32(1)},
        {"docEstMort", "_d5F", true, Aucun, ValeurIPC::Entier32(0)},
        {"donnePosFinBoite:", "_d5B", true,
         [](const auto& a, const auto&) {
             return Membres{{"_d5l", ValeurPref::Entier(Entier(a, 0))}};
         },
         ValeurIPC::Entier32(-1)},
        {"peutCorriger:to:with:", "_d5D", true, [](const auto& a, const auto&) { return PlageEtTexte(2, a); },
         ValeurIPC::Entier32(0)},
        // The delta is not sent: the script's editor knows the text's
        // length.
        {"corrigeDansTexteur:to:delta:with:", "_d7B", false,
         [](const auto& a, const auto&) { return PlageEtTexte(3, a); }, ValeurIPC::Entier32(1)},
        {"selectionneIntervalle:to:", "_d7l", false, Plage, ValeurIPC::Entier32(1)},
        {"selectionneApresRemplace:", "_d7m", false,
         [](const auto& a, const auto&) {
             return Membres{{"_d7j", ValeurPref::Entier(Entier(a, 0))}};
         },
         ValeurIPC::Entier32(1)},
        {"remplaceMot:", "_d7z", false,
         [](const auto& a, const auto&) {
             return Membres{{"_d4d", ValeurPref::Chaine(Texte(a, 0))}};
         },
         ValeurIPC::Entier32(1)},
        {"retourneAuTexteur", "_d7o", false, Aucun, ValeurIPC::Entier32(1)},
        {"rompsLienTexteur", "_d7p", false, Aucun, ValeurIPC::Entier32(1)},
        {"rompsLienCorrecteur", "_d7n", false, Aucun, ValeurIPC::Entier32(1)},
        // The mail's text comes later as a string answer; the quoted-text
        // setting travels as the text "1" or "0".
        {"donneTexteDuCourriel:", "DonneTexteDuCourriel", true,
         [](const auto& a, const EtatRelais& etat) {
             const bool enleve = etat.enleveTexteRepris && etat.enleveTexteRepris();
             return Membres{{"ID", ValeurPref::Chaine(Texte(a, 0))}, {"_d4a", ValeurPref::Chaine(enleve ? "1" : "0")}};
         },
         ValeurIPC::Utf16(u"")},
    };
    return kTable;
}

// What a message answers without a proxy: nothing for a string, 0 for a
// number.
ValeurIPC SansProxy(const ValeurIPC& reponse)
{
    // The kind of the placeholder decides, not its value: the -1 of donnePosFinBoite: and the 1 of
    // remplaceMot: both become 0, while the empty text of donneTexteDuCourriel: becomes nothing.
    const auto genre = reponse.DonneGenre();
    if (genre == ValeurIPC::Genre::Utf16 || genre == ValeurIPC::Genre::Utf8 || genre == ValeurIPC::Genre::Rien)
        return ValeurIPC();
    return ValeurIPC::Entier32(0);
}

}  // namespace

// Registers three groups on one object: requests from the table, readings of the proxy, and fixed
// answers. The object holds the shared state through its handlers, and so keeps the proxy until
// __shutdown or its own end.
std::shared_ptr<plat::ObjetIPC> TexoMozillaInterface::CreeRelais(std::shared_ptr<InterfaceProxy> proxy,
                                                                 std::function<bool()> enleveTexteRepris)
{
    auto etat = std::make_shared<EtatRelais>(EtatRelais{std::move(proxy), std::move(enleveTexteRepris)});
    auto racine = std::make_shared<plat::ObjetIPC>();
    for (const MessageRelais& m : TableRelais()) {
        racine->Ajoute(m.selecteur, [etat, &m](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC&) {
            if (!etat->monObj) return SansProxy(m.reponse);
            // Building the members can call enleveTexteRepris and sending calls the channel, and
            // either may throw. The exception stops here, so the caller gets the usual
            // placeholder.
            try {
                ValeurPref requete = InterfaceProxy::Requete(m.code);
                for (auto& [nom, valeur] : m.membres(a, *etat)) requete.Ajoute(nom, std::move(valeur));
                if (m.attendReponse) {
                    // The result is not used: a dropped request and a sent one give the same
                    // placeholder, and the caller learns of an answer from kReponseRecue.
                    etat->monObj->EnvoieEnAttendantReponse(requete);
                } else {
                    etat->monObj->Envoie(requete);
                }
            } catch (const std::exception& e) {
                plat::JournalF("elvorin-pair", "the request %s was not sent: %s", m.code, e.what());
            }
            return m.reponse;
        });
    }
    // What the proxy holds, answered at once; without it the positions and
    // flags answer 0, the texts nothing.
    using Lecture = std::function<ValeurIPC(const InterfaceProxy&, const std::vector<ValeurIPC>&)>;
    // A reading sends no request and leaves maReponseRecue as it is, so asking twice gives the
    // same answer until the proxy changes.
    struct LectureProxy {
        const char* selecteur;
        Lecture lecture;
        ValeurIPC sansProxy;
    };
    // The two answer readings look at maReponseRecue first: until it is set they give 0 or an
    // empty text, not the previous answer. As 0 can also be a real answer, kReponseRecue is what
    // tells them apart.
    const std::vector<LectureProxy> lectures = {
        {"donneFinDoc", [](const auto& p, const auto&) { return ValeurIPC::Entier32(p.maFinDoc); },
         ValeurIPC::Entier32(0)},
        {"donneDebutSelDsTexte", [](const auto& p, const auto&) { return ValeurIPC::Entier32(p.monDebutSel); },
         ValeurIPC::Entier32(0)},
        {"donneFinSelDsTexte", [](const auto& p, const auto&) { return ValeurIPC::Entier32(p.maFinSel); },
         ValeurIPC::Entier32(0)},
        {"donneBloc:to:",
         [](const InterfaceProxy& p, const auto& a) {
             // The end is exclusive. With the seven units of Bonjour, 0 to 3 gives Bon, 0 to 7 the
             // whole word, 2 to 9 an empty text and 5 to 2 nothing.
             const std::int32_t debut = Entier(a, 0);
             const std::int32_t fin = Entier(a, 1);
             // A range read backwards or before the text has no answer; one
             // past the text read answers an empty text.
             if (debut < 0 || fin < debut) return ValeurIPC();
             const std::u16string_view texte = p.monTexte.Vue();
             // Checked before substr, which throws when its start is past the end; debut is not
             // above fin, so this one test covers both.
             if (static_cast<std::size_t>(fin) > texte.size()) return ValeurIPC::Utf16(u"");
             return ValeurIPC::Utf16(std::u16string(texte.substr(debut, fin - debut)));
         },
         ValeurIPC()},
        {texoproto::kDonneTexteSelectionnayRelais,
         [](const auto& p, const auto&) { return Utf16(p.monTexteSelection); }, ValeurIPC()},
        {texoproto::kReponseRecue,
         [](const auto& p, const auto&) { return ValeurIPC::Entier32(p.maReponseRecue ? 1 : 0); },
         ValeurIPC::Entier32(0)},
        {texoproto::kDonneReponseEntier,
         [](const auto& p, const auto&) { return ValeurIPC::Entier32(p.maReponseRecue ? p.maReponseEntier : 0); },
         ValeurIPC::Entier32(0)},
        {texoproto::kDonneReponseChaine,
         [](const auto& p, const auto&) { return p.maReponseRecue ? Utf16(p.maReponseChaine) : ValeurIPC::Utf16(u""); },
         ValeurIPC()},
        {texoproto::kDonneCommunicationID, [](const auto& p, const auto&) { return Utf16(p.monIdentifiant); },
         ValeurIPC()},
        {"donneTitreDoc", [](const auto& p, const auto&) { return Utf16(p.monTitre); }, ValeurIPC()},
        {"donneRetourDeCharriot", [](const auto&, const auto&) { return ValeurIPC::Utf16(u"\r\n"); }, ValeurIPC()},
    };
    for (const LectureProxy& l : lectures) {
        // The row is copied, unlike those of TableRelais, because lectures is gone when CreeRelais
        // returns.
        racine->Ajoute(l.selecteur, [etat, l](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC&) {
            if (!etat->monObj) return l.sansProxy;
            return l.lecture(*etat->monObj, a);
        });
    }
    // What this server never changes.
    for (const char* selecteur :
         {"permetsRetourDeCharriot", "iTexteur", "suspends", "tailleBlocDeTexte", "donneIdDocument"}) {
        racine->Ajoute(selecteur,
                       [](std::vector<ValeurIPC>&, const plat::ContexteAppelIPC&) { return ValeurIPC::Entier32(0); });
    }
    for (const char* selecteur : {"donneSelection", "donneListePosFinBoite"}) {
        racine->Ajoute(selecteur, [](std::vector<ValeurIPC>&, const plat::ContexteAppelIPC&) { return ValeurIPC(); });
    }
    racine->Ajoute("__shutdown", [etat](std::vector<ValeurIPC>&, const plat::ContexteAppelIPC&) {
        // The channel is cut on the proxy itself, since another holder may keep the proxy alive
        // after the reset; that holder's Envoie then returns false.
        if (etat->monObj) etat->monObj->monFluxSortie = nullptr;
        etat->monObj.reset();
        return ValeurIPC();
    });
    return racine;
}

}  // namespace navigateur

namespace navigateur {

namespace {

// The text through Mac Roman, unit for unit.
plat::ValeurIPC EnMacRoman(const UniChaine& texte)
{
    // Going to bytes and back is what applies the loss of characters; a conversion that gives null
    // answers an empty text instead.
    const char* octets = texte.PreteCString(UniChaine::kCodageMacRoman);
    if (octets == nullptr) return plat::ValeurIPC::Utf16(u"");
    const UniChaine retour(octets, UniChaine::kCodageMacRoman);
    return plat::ValeurIPC::Utf16(std::u16string(retour.Vue()));
}

struct EtatDirect {
    std::shared_ptr<EditeurDistant> monObj;
    std::function<bool()> enleveTexteRepris;
};

// Named apart from Entier because both unnamed namespaces of a source file are the same one, where
// a second Entier with these parameters would be a redefinition.
std::int32_t Nieme(const std::vector<plat::ValeurIPC>& a, std::size_t i)
{
    return i < a.size() ? AnnuairePairs::EnEntier(a[i]) : 0;
}

UniChaine NiemeTexte(const std::vector<plat::ValeurIPC>& a, std::size_t i)
{
    return i < a.size() ? AnnuairePairs::EnTexte(a[i]) : UniChaine();
}

}  // namespace

// The handlers go through two helpers: ajoute covers the absent editor, protege the editor's
// exceptions. A handler without protege lets an exception out to its caller.
std::shared_ptr<plat::ObjetIPC> TexoMozillaInterface::CreeDirect(std::shared_ptr<EditeurDistant> editeur,
                                                                 std::function<bool()> enleveTexteRepris)
{
    using plat::ValeurIPC;
    using Args = std::vector<ValeurIPC>;
    auto etat = std::make_shared<EtatDirect>(EtatDirect{std::move(editeur), std::move(enleveTexteRepris)});
    auto racine = std::make_shared<plat::ObjetIPC>();
    // A message and what it answers without an editor.
    auto ajoute = [&](const char* selecteur, ValeurIPC sansEditeur,
                      std::function<ValeurIPC(EditeurDistant&, const Args&)> reponse) {
        // ajoute itself refers to locals of CreeDirect, but the handler it stores copies what it
        // needs and so can outlive this call.
        racine->Ajoute(selecteur, [etat, sansEditeur, reponse](Args& a, const plat::ContexteAppelIPC&) {
            if (!etat->monObj) return sansEditeur;
            return reponse(*etat->monObj, a);
        });
    };
    // The editor's errors swallowed: `reponse` answered.
    auto protege = [](const char* quoi, const std::function<void()>& appel, ValeurIPC reponse) {
        // appel runs before protege returns, so the callers' lambdas may capture their locals by
        // reference.
        try {
            appel();
        } catch (const std::exception& e) {
            plat::JournalF("elvorin-pair", "%s failed: %s", quoi, e.what());
        }
        return reponse;
    };
    const ValeurIPC un = ValeurIPC::Entier32(1);
    const ValeurIPC zero = ValeurIPC::Entier32(0);
    for (const char* selecteur :
         {"initPourCorrecteur", "initPourOutils", "iTexteur", "suspends", "retourneAuTexteur", "rompsLienCorrecteur"}) {
        // Answered without touching the editor, so 1 comes back whether or not there is one.
        ajoute(selecteur, un, [](EditeurDistant&, const Args&) { return ValeurIPC::Entier32(1); });
    }
    ajoute("synchronisePositions", un, [protege](EditeurDistant& e, const Args&) {
        return protege(
            "synchronisePositions", [&] { e.SynchronisePositions(); }, ValeurIPC::Entier32(1));
    });
    ajoute("donneFinDoc", zero, [](EditeurDistant& e, const Args&) { return ValeurIPC::Entier32(e.maFinDoc); });
    ajoute("donneDebutSelDsTexte", zero,
           [](EditeurDistant& e, const Args&) { return ValeurIPC::Entier32(e.monDebutSel); });
    ajoute("donneFinSelDsTexte", zero, [](EditeurDistant& e, const Args&) { return ValeurIPC::Entier32(e.maFinSel); });
    ajoute("donnePosFinBoite:", zero, [](EditeurDistant& e, const Args&) { return ValeurIPC::Entier32(e.maFinDoc); });
    ajoute("donneBloc:to:", ValeurIPC(),
           [](EditeurDistant& e, const Args& a) { return EnMacRoman(e.DonneBloc(Nieme(a, 0), Nieme(a, 1))); });
    ajoute(texoproto::kDonneTexteSelectionnay, ValeurIPC(), [protege](EditeurDistant& e, const Args& a) {
        // Filled from inside the lambda, so a throw or an early return leaves this empty text;
        // protege's own result is not used.
        ValeurIPC reponse = ValeurIPC::Utf16(u"");
        protege(
            "donneTexteSelectionnay:to:",
            [&] {
                const std::int32_t debut = Nieme(a, 0);
                const std::int32_t fin = Nieme(a, 1);
                std::u16string tampon(e.DonneTexteSelectionnay(debut, fin).Vue());
                // The NUL is added before the cut, so it counts among the units. For 2 to 5, four
                // are allowed: abc keeps its NUL, while abcde is cut to abcd without one.
                tampon.push_back(u'\0');
                // Computed in 64 bits because the count can overflow 32, as with a range from -1
                // to 2147483647.
                const std::int64_t voulues = static_cast<std::int64_t>(fin) - debut + 1;
                if (voulues <= 0) return;
                if (voulues < static_cast<std::int64_t>(tampon.size())) tampon.resize(voulues);
                reponse = ValeurIPC::Utf16(std::move(tampon));
            },
            ValeurIPC());
        return reponse;
    });
    ajoute("donneRetourDeCharriot", ValeurIPC(), [](EditeurDistant& e, const Args&) {
        return ValeurIPC::Utf16(std::u16string(e.DonneRetourDeCharriot().Vue()));
    });
    ajoute("permetsRetourDeCharriot", zero,
           [](EditeurDistant& e, const Args&) { return ValeurIPC::Entier32(e.PermetsRetourDeCharriot() ? 1 : 0); });
    ajoute("peutCorriger:to:with:", un, [](EditeurDistant& e, const Args& a) {
        return ValeurIPC::Entier32(e.PeutCorriger(Nieme(a, 0), Nieme(a, 1), NiemeTexte(a, 2)) ? 1 : 0);
    });
    // The delta is not used: the editor moves its document end by the
    // text's own length.
    ajoute("corrigeDansTexteur:to:delta:with:", un, [protege](EditeurDistant& e, const Args& a) {
        return protege(
            "corrigeDansTexteur:to:delta:with:",
            [&] { e.CorrigeDansTexteur(Nieme(a, 0), Nieme(a, 1), NiemeTexte(a, 3)); }, ValeurIPC::Entier32(1));
    });
    ajoute("remplaceMot:", un, [](EditeurDistant& e, const Args& a) {
        e.RemplaceMot(NiemeTexte(a, 0));
        return ValeurIPC::Entier32(1);
    });
    ajoute("selectionneIntervalle:to:", un, [protege](EditeurDistant& e, const Args& a) {
        return protege(
            "selectionneIntervalle:to:", [&] { e.SelectionneIntervalle(Nieme(a, 0), Nieme(a, 1)); },
            ValeurIPC::Entier32(1));
    });
    ajoute("selectionneApresRemplace:", un, [protege](EditeurDistant& e, const Args& a) {
        return protege(
            "selectionneApresRemplace:", [&] { e.SelectionneApresRemplace(Nieme(a, 0)); }, ValeurIPC::Entier32(1));
    });
    ajoute("docEstMort", un,
           [](EditeurDistant& e, const Args&) { return ValeurIPC::Entier32(e.monEstVivant ? 0 : 1); });
    ajoute("rompsLienTexteur", un, [](EditeurDistant& e, const Args&) {
        // Marks the document dead without letting go of the editor: docEstMort then answers 1,
        // while the other messages still reach it.
        e.monEstVivant = false;
        return ValeurIPC::Entier32(1);
    });
    // Captures etat beside the editor argument because the quoted-text setting lives there; it is
    // asked anew for each message.
    ajoute("donneTexteDuCourriel:", ValeurIPC(), [etat](EditeurDistant& e, const Args&) {
        return EnMacRoman(e.DonneTexteDuCourriel(etat->enleveTexteRepris && etat->enleveTexteRepris()));
    });
    for (const char* selecteur : {"donneListePosFinBoite", "donneSelection", "donneTitreDoc"}) {
        // Registered on racine directly, as the answer does not depend on the editor.
        racine->Ajoute(selecteur, [](Args&, const plat::ContexteAppelIPC&) { return ValeurIPC(); });
    }
    racine->Ajoute("tailleBlocDeTexte", [](Args&, const plat::ContexteAppelIPC&) { return ValeurIPC::Entier32(-1); });
    racine->Ajoute("donneIdDocument", [](Args&, const plat::ContexteAppelIPC&) { return ValeurIPC::Entier32(0); });
    racine->Ajoute("__shutdown", [etat](Args&, const plat::ContexteAppelIPC&) {
        // Gives up this server's share; the editor lives on if someone else holds it. Handlers
        // called afterwards find the pointer null.
        etat->monObj.reset();
        return ValeurIPC();
    });
    return racine;
}

std::unique_ptr<plat::ServiceIPC> TexoMozillaInterface::DemarreServeurTexteMozilla(
    std::shared_ptr<EditeurDistant> editeur, const std::string& nom, std::function<bool()> enleveTexteRepris)
{
    // The share of the editor given here passes to the new handlers, which keep it until
    // __shutdown or their own end.
    auto service = plat::ServiceIPC::Enregistre(nom, CreeDirect(std::move(editeur), std::move(enleveTexteRepris)));
    if (!service) plat::JournalF("elvorin-pair", "the name %s is taken: this server is not reachable", nom.c_str());
    return service;
}

void TexoMozillaInterface::ArreteServeurTexteMozilla(std::unique_ptr<plat::ServiceIPC> serveur)
{
    // The parameter already owns the service, so it would end with this call anyway; a null one,
    // from a name that was taken, is accepted.
    serveur.reset();
}

}  // namespace navigateur
