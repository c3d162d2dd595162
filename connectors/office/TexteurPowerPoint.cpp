#include "connectors/office/TexteurPowerPoint.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <utility>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/FonctionsOffice.h"
#include "connectors/office/ObjetPowerPoint.h"
#include "connectors/office/TexteurPowerPoint2008.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Horloge.h"
#include "platform/sys/Journal.h"

namespace {

// The arena's first and smallest block.
// The longest document name Infos gives.
constexpr std::size_t kTailleMaxNom = 255;

using P = TexteurPowerPoint2008;

std::function<std::uint64_t()>& HorlogeInstallee()
{
    static std::function<std::uint64_t()> horloge;
    return horloge;
}

std::uint64_t Ticks()
{
    return HorlogeInstallee() ? HorlogeInstallee()() : plat::DonneTicks();
}

TexteurPowerPoint::Canal& CanalInstalle()
{
    static TexteurPowerPoint::Canal canal;
    return canal;
}

// The loop's passes at most before a macro is sent.
constexpr int kPassesAvantEnvoi = 64;

// A wait is running (the pending answer is one for the whole process).
bool gAttenteEnCours = false;

std::int32_t Borne(long n)
{
    return static_cast<std::int32_t>(std::clamp<long>(n, 0, 0x7FFFFFFF));
}

// Item n of a list as a 32-bit integer; false when it is missing or is no
// number.
bool LisEntier(const AEDesc& liste, long n, std::int32_t& valeur)
{
    try {
        AEDesc d;
        UtilAE::DonneNiemeDesc(liste, n, d, plat::typeSInt32);
        valeur = UtilAE::LisEntierDesc(d);
        return true;
    } catch (...) {
        return false;
    }
}

// Item n of a list as text in the program's bytes, at most `taille` of
// them; false when it is missing or is no text.
bool LisTexteItem(const AEDesc& liste, long n, std::size_t taille, std::string& texte)
{
    texte.clear();
    const AEDesc* item = liste.EstListe() ? liste.Item(n) : nullptr;
    if (item == nullptr) return false;
    if (item->Type() == plat::typeUnicodeText || item->Type() == plat::typeUTF8Text ||
        item->Type() == plat::typeUTF16ExternalRepresentation) {
        UniChaine u;
        try {
            UtilAE::LisUniChaineDesc(*item, u);
        } catch (...) {
            return false;
        }
        texte = u.PreteCString(UniChaine::kCodageMacRoman);
    } else if (item->Type() == plat::typeChar) {
        texte.assign(item->Donnees().begin(), item->Donnees().end());
    } else {
        return false;
    }
    // A NUL ends the text, as it would a buffer's.
    if (const auto nul = texte.find('\0'); nul != std::string::npos) texte.resize(nul);
    if (texte.size() > taille) texte.resize(taille);
    return true;
}

// A value as it may stand on its line: a line end or a NUL is a space.
std::string SurUneLigne(std::string valeur)
{
    for (char& c : valeur)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return valeur;
}

std::string Nombre(long n)
{
    return std::to_string(n);
}

}  // namespace

TexteurPowerPoint::TexteurPowerPoint() : TexteurPresentation(kCodeTexteur) {}

TexteurPowerPoint::~TexteurPowerPoint() = default;

void TexteurPowerPoint::Initialise(const plat::ProcessSerialNumber& psn, const char*)
{
    // The toolkit's error when the address cannot be made.
    StAEDescriptor adresse;
    UtilAE::CreeAdresseClient(psn, adresse);
    monPSN = psn;
    monAdresse = std::move(adresse);
    aAdresse = true;
}

void TexteurPowerPoint::MetsHorloge(std::function<std::uint64_t()> horloge)
{
    HorlogeInstallee() = std::move(horloge);
}

void TexteurPowerPoint::MetsCanal(Canal canal)
{
    CanalInstalle() = std::move(canal);
}

// ---- The macro texts

std::string TexteurPowerPoint::EntreGuillemets(const std::string& valeur)
{
    std::string r = "\"";
    for (char c : valeur) {
        r += c;
        if (c == '"') r += '"';
    }
    return r + "\"";
}

std::string TexteurPowerPoint::TexteMacro(const char* macro, const std::vector<std::string>& parametres, bool serre)
{
    std::string texte;
    if (!parametres.empty()) {
        texte += "Dim parametres(1 To " + Nombre(static_cast<long>(parametres.size())) + ")\r";
        for (std::size_t i = 0; i < parametres.size(); ++i)
            texte += "parametres(" + Nombre(static_cast<long>(i + 1)) + (serre ? ")=" : ") = ") +
                     SurUneLigne(parametres[i]) + "\r";
    }
    texte += "Application.Run \"" + std::string(kComplement) + "!" + macro + "\"";
    if (!parametres.empty()) texte += ", parametres";
    return texte;
}

// ---- The macro channel

bool TexteurPowerPoint::ExecuteVB(const std::string& source)
{
    if (!aAdresse && !CanalInstalle()) return false;
    if (source.size() >= kTailleMaxMacro) {
        plat::JournalF("powerpoint", "macro de %zu octets non envoyée", source.size());
        return false;
    }
    if (CanalInstalle()) {
        AEDesc rien;
        CanalInstalle()(source, false, rien);
        return true;
    }
    try {
        StAppleEvent e(plat::CodeQuatreCar("PPT3"), plat::CodeQuatreCar("dovb"), monAdresse);
        // The program's bytes, up to the first NUL.
        const std::string texte(source.c_str());
        e.AjouteParametre(plat::keyDirectObject, AEDesc::Texte(plat::typeChar, texte));
        e.Envoie();
    } catch (...) {
        // Nothing to wait for: the caller's time-out settles it.
    }
    return true;
}

TexteurPowerPoint::Reponse TexteurPowerPoint::ExecuteVBAvecReponse(const std::string& source, AEDesc& reponse,
                                                                   int delaiTicks)
{
    reponse = AEDesc();
    mesTranches = 0;
    if (gAttenteEnCours) {
        plat::JournalF("powerpoint", "une attente est déjà en cours, la macro n'est pas envoyée");
        return Reponse::Aucune;
    }
    struct Drapeau {
        Drapeau() { gAttenteEnCours = true; }
        ~Drapeau() { gAttenteEnCours = false; }
    } enCours;
    if (CanalInstalle()) {
        if (source.size() >= kTailleMaxMacro) return Reponse::Aucune;
        return CanalInstalle()(source, true, reponse);
    }
    ServeurRequetesExternes& serveur = DonneServeurRequetesExternes();
    plat::Boucle& boucle = plat::Boucle::Courante();
    // A late answer of an earlier macro is no answer of this one: one that
    // has already come is taken in by the loop's passes (while they find
    // something to do, a bounded number of them), then forgotten.
    for (int passe = 0; passe < kPassesAvantEnvoi; ++passe)
        if (boucle.TournePendant(plat::Horloge::duration::zero(), true) != plat::ResultatBoucle::SourceTraitee) break;
    serveur.OublieReponseComplement();
    if (!ExecuteVB(source)) return Reponse::Aucune;
    const std::uint64_t debut = Ticks();
    auto recue = [&serveur] { return serveur.AReponseComplement(); };
    while (!recue() && Ticks() - debut < static_cast<std::uint64_t>(std::max(delaiTicks, 0))) {
        ++mesTranches;
        boucle.TourneJusqua(recue, kTranche);
    }
    if (!recue()) return Reponse::Aucune;
    const bool erreur = serveur.ReponseComplementEstErreur();
    if (!erreur)
        if (const AEDesc* d = serveur.DonneReponseComplement().Parametre(plat::keyDirectObject)) reponse = *d;
    serveur.OublieReponseComplement();
    return erreur ? Reponse::Erreur : Reponse::Recue;
}

// ---- Lists

std::int32_t TexteurPowerPoint::LisMorceaux(const AEDesc& reponse, Liste& liste)
{
    if (!reponse.EstListe()) return 0;
    std::int32_t diapos = 0;
    bool premier = true;
    std::int32_t precedente = 0;
    const long n = reponse.Compte();
    for (long i = 1; i <= n; ++i) {
        const AEDesc* item = reponse.Item(i);
        if (item == nullptr || !item->EstListe()) continue;
        std::int32_t v[5] = {};
        bool lu = true;
        for (long k = 0; k < 5 && lu; ++k) lu = LisEntier(*item, k + 1, v[k]);
        if (!lu) continue;
        // The text is read into a buffer of its length: what it holds past
        // it is not the piece's, and a length past what it holds is cut.
        std::string texte;
        if (!LisTexteItem(*item, 6, static_cast<std::size_t>(Borne(v[4])), texte)) continue;
        monTexte.AjouteMorceau(liste, v[3], v[2], v[0], v[1], texte.data(), static_cast<std::int32_t>(texte.size()));
        if (premier || v[0] != precedente) ++diapos;
        premier = false;
        precedente = v[0];
    }
    return diapos;
}

// ---- The host state

bool TexteurPowerPoint::TexteurExiste()
{
    AEDesc r;
    if (ExecuteVBAvecReponse(TexteMacro("Infos", {}), r, kDelaiListes) != Reponse::Recue) return false;
    std::string nom;
    std::int32_t v[10] = {};
    if (!LisTexteItem(r, 1, kTailleMaxNom, nom)) return false;
    for (long k = 2; k <= 9; ++k)
        if (k != 6 && !LisEntier(r, k, v[k])) return false;
    MetsNomDocument(nom);
    monDebutSelection = Borne(v[7]);
    maFinSelection = std::max(monDebutSelection, Borne(v[8]));
    // The add-in tells neither the presentation's count of slides nor the
    // slide's identifier.
    EtatHote etat;
    etat.vue = Borne(v[2]);
    etat.panneau = Borne(v[3]);
    etat.type = Borne(v[4]);
    etat.noDiapo = std::max<std::int32_t>(1, v[5]);
    etat.nbDiaposSelection = Borne(v[9]);
    NoteEtatHote(etat);
    return true;
}

void TexteurPowerPoint::ConstruisListeCorrecteur()
{
    mesMorceauxCorrecteur = nullptr;
    ContextePowerPoint& c = monContexteCorrecteur;
    if (!P::PeutTravailler(c, false)) return;
    AEDesc r;
    const Reponse quoi = ExecuteVBAvecReponse(
        TexteMacro("ListeCorrecteur", {Nombre(c.monNoDiapo), Nombre(c.monNbDiaposSelection)}), r, kDelaiListes);
    if (quoi == Reponse::Erreur) {
        MessageAlerte(TypesDialogue::kNiveauCritique, 126, 127);
        return;
    }
    if (quoi != Reponse::Recue) return;
    Liste* liste = NouvelleListe();
    const std::int32_t diapos = LisMorceaux(r, *liste);
    mesMorceauxCorrecteur = liste;
    if (!jeTravaillePourLeCorrecteur) return;
    if (c.monTypePanneau == P::kVuePlan && c.monTypeVue == P::kVueNormale) c.maFin = Morceaux().LongueurTotale();
    if (c.monNbDiaposSelection > 1 && diapos < c.monNbDiaposSelection) c.monNbDiaposSelection = diapos;
}

void TexteurPowerPoint::ConstruisListeOutils()
{
    mesMorceauxOutils = nullptr;
    ContextePowerPoint& c = monContexteOutils;
    if (c.monTypeSelection != 3 || !P::PeutTravailler(c, true)) return;
    AEDesc r;
    if (ExecuteVBAvecReponse(TexteMacro("ListeOutil", {}), r, kDelaiListes) != Reponse::Recue) return;
    Liste* liste = NouvelleListe();
    LisMorceaux(r, *liste);
    mesMorceauxOutils = liste;
    c.maFinDocument = Morceaux().LongueurTotale();
}

bool TexteurPowerPoint::InitPourCorrecteur()
{
    MetsMode(true);
    TexteurExiste();
    ConstruisListeCorrecteur();
    monContexteCorrecteur.maFinDocument = Morceaux().LongueurTotale();
    maFinDocument = monContexteCorrecteur.maFinDocument;
    return true;
}

void TexteurPowerPoint::InitPourOutils()
{
    MetsMode(false);
    TexteurExiste();
    ConstruisListeOutils();
    maFinDocument = monContexteOutils.maFinDocument;
}

bool TexteurPowerPoint::RecreeSelectionFormes()
{
    if (mesMorceauxCorrecteur == nullptr) return true;
    std::vector<std::string> parametres{Nombre(monContexteCorrecteur.monNoDiapo)};
    for (const Cellule* c = mesMorceauxCorrecteur->Debut; c != nullptr; c = c->suivant)
        parametres.push_back(Nombre(static_cast<const MorceauTexte*>(c->donnee)->DonneConteneur2()));
    const std::string texte = TexteMacro("RecreeSelectionFormes", parametres);
    if (texte.size() >= kTailleMaxMacro) return false;
    return ExecuteVB(texte);
}

void TexteurPowerPoint::SynchronisePositions()
{
    monBesoinSynchro = true;
    if (!monPourCorrecteur) return;
    if (!jeDoisResynchroniser) return;
    jeDoisResynchroniser = false;
    MetsMode(true);
    TexteurExiste();
    ContextePowerPoint& c = monContexteCorrecteur;
    if (c.monTypeVue != maVueCourante) {
        ExecuteVB(TexteMacro("ActiveVue", {Nombre(c.monTypeVue)}));
        maVueCourante = c.monTypeVue;
    }
    bool envoye = true;
    if (c.monTypeSelection == 3)
        SelectionneIntervalle(0, 0, -1);
    else if (c.monTypeSelection == 2)
        envoye = RecreeSelectionFormes();
    else if (c.monTypeSelection == 0)
        ExecuteVB("ActiveWindow.Selection.Unselect");
    if (envoye) {
        ConstruisListeCorrecteur();
    } else {
        // The shapes could not be selected again: the pieces would no
        // longer be the selection's.
        mesMorceauxCorrecteur = nullptr;
        MessageAlerte(TypesDialogue::kNiveauCritique, 126, 127);
    }
    c.maFinDocument = Morceaux().LongueurTotale();
    maFinDocument = c.maFinDocument;
}

void TexteurPowerPoint::Suspends()
{
    AgentTexteur::Suspends();
    jeDoisResynchroniser = true;
}

// ---- Positions

// The program counts a frame's characters without its paragraph ends,
// which the flat text holds: each CR of the piece up to the start moves
// the start one character back.
std::vector<std::string> TexteurPowerPoint::ParametresIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t)
{
    monDebutSelection = debut;
    maFinSelection = fin;
    const bool avant = EstEnFinDeBoite(debut, fin);
    const std::int32_t p = avant ? debut - 1 : debut;
    TexteMorceaux& morceaux = Morceaux();
    const MorceauTexte* m = morceaux.DonneMorceau(p);
    if (m == nullptr) return {};
    const std::int32_t o = morceaux.DonneDecalageDansMorceau(p) + (avant ? 1 : 0);
    std::int32_t retours = 0;
    const char* t = m->DonneTexte();
    const std::int32_t n = std::min(o + 1, m->DonneLongueur());
    for (std::int32_t i = 0; i < n && t != nullptr; ++i)
        if (t[i] == '\r') ++retours;
    const ContextePowerPoint& c = ContexteCourant();
    return {Nombre(m->DonneConteneur1()), Nombre(m->DonneConteneur2()), Nombre(m->DonneRangee()),
            Nombre(m->DonneColonne()),    Nombre(o - retours + 1),      Nombre(fin - debut),
            Nombre(c.monTypeVue),         Nombre(c.monTypePanneau)};
}

void TexteurPowerPoint::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference)
{
    const std::vector<std::string> parametres = ParametresIntervalle(debut, fin, reference);
    if (parametres.empty()) return;
    ExecuteVB(TexteMacro("SelectionneTexte", parametres));
}

bool TexteurPowerPoint::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine&)
{
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopieTexte.size()) return false;
    const std::vector<std::string> parametres = ParametresIntervalle(debut, fin, -1);
    if (parametres.empty()) return false;
    AEDesc r;
    if (ExecuteVBAvecReponse(TexteMacro("DonneTexte", parametres), r, kDelaiCourt) != Reponse::Recue) return false;
    std::string hote;
    // One byte more than the range: a longer text is no match.
    if (!LisTexteItem(r, 1, static_cast<std::size_t>(fin - debut) + 1, hote)) return false;
    const UniChaine copie(maCopieTexte.data() + debut, fin - debut);
    return static_cast<std::int32_t>(hote.size()) == fin - debut &&
           hote == copie.PreteCString(UniChaine::kCodageMacRoman);
}

void TexteurPowerPoint::RemplaceMot(const UniChaine& texte)
{
    if (!jeTravaillePourLeCorrecteur) {
        InitPourOutils();
        if (!P::PeutTravailler(monContexteOutils, true) || mesMorceauxOutils == nullptr) return;
    }
    std::string mot = texte.PreteCString(UniChaine::kCodageMacRoman);
    if (mot.size() > kTailleMaxMot) mot.resize(kTailleMaxMot);
    for (char& c : mot) {
        if (c == '\r')
            c = '\x0B';
        else if (c == '\t')
            c = ' ';
    }
    ExecuteVB(TexteMacro("RemplaceMot", {EntreGuillemets(mot)}, true));
}

bool TexteurPowerPoint::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                           std::int32_t delta, const UniChaine& texte, bool)
{
    std::int32_t debut = debutHote;
    std::int32_t fin = finHote;
    UniChaine nouveau(texte);
    LisTexteIntervalle(debut, fin, finPhrase, nouveau);
    MorceauTexte* m = Morceaux().DonneMorceau(debut);
    if (m == nullptr) return false;
    SelectionneIntervalle(debut, fin, -1);
    RemplaceMot(nouveau);
    const std::string octets = nouveau.PreteCString(UniChaine::kCodageMacRoman);
    Morceaux().RemplaceDansMorceau(m, debut, fin, delta, octets.c_str());
    return true;
}

void TexteurPowerPoint::SelectionneApresRemplace(std::int32_t n)
{
    if (jeTravaillePourLeCorrecteur) {
        const std::int32_t s = monContexteCorrecteur.monDebut;
        SelectionneIntervalle(s, s + n, -1);
        return;
    }
    if (!P::PeutTravailler(monContexteOutils, true) || mesMorceauxOutils == nullptr) return;
    const std::int32_t s = monContexteOutils.monDebut;
    SelectionneIntervalle(s, s + n, -1);
}

// ---- The document

bool TexteurPowerPoint::DocEstMort()
{
    AEDesc r;
    if (ExecuteVBAvecReponse(TexteMacro("DocEstMort", {EntreGuillemets(monNomDocument)}), r, kDelaiCourt) !=
        Reponse::Recue)
        return true;
    std::int32_t mort = 1;
    if (!LisEntier(r, 1, mort)) return true;
    return mort != 0;
}

void TexteurPowerPoint::RetourneAuTexteur()
{
    if (!aAdresse) return;
    try {
        UtilAE::EnvoieEvenementSimple(monAdresse, AEDesc(), plat::CodeQuatreCar("actv"), plat::CodeQuatreCar("misc"));
    } catch (...) {
        // The program keeps whatever focus it has.
    }
}

// ---- The family's preparer

namespace {

// The later program's generations (2008 and 2011) answer the object model;
// the older one only its add-in's macros.
bool EstGenerationObjets(const ContexteRequete& ctx)
{
    return EstOffice2008(ctx.psn) || EstOffice2011(ctx.psn);
}

}  // namespace

void EnregistreFamillePowerPoint()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EntreePreparateur e;
        e.signature = plat::CodeQuatreCar("PPT3");
        e.code = TexteurPowerPoint2008::kCodeTexteur;
        e.codeSelon = [](const ContexteRequete& ctx) {
            return EstGenerationObjets(ctx) ? TexteurPowerPoint2008::kCodeTexteur : TexteurPowerPoint::kCodeTexteur;
        };
        e.regleVersion = [](const ContexteRequete& ctx) {
            if (EstGenerationObjets(ctx)) return ctx.accepteeParAgent || VersionDans(ctx.version, 300, 400);
            return VersionDans(ctx.version, 1200, 1300);
        };
        // The later program's presentation is known by its window's name,
        // the older one's by the request's title.
        e.cle = [](const ContexteRequete& ctx, std::string& cle) {
            if (!EstGenerationObjets(ctx)) return true;
            DonneNomFenetreActive(ctx.psn, cle);
            return !cle.empty();
        };
        e.fabrique = [](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
            if (!EstGenerationObjets(ctx)) {
                auto agent = std::make_unique<TexteurPowerPoint>();
                try {
                    agent->Initialise(ctx.psn, cle.c_str());
                } catch (...) {
                    return nullptr;
                }
                // Known by the request's title until Infos names the
                // document.
                agent->MetsNomDocument(cle);
                return agent.release();
            }
            auto agent = std::make_unique<TexteurPowerPoint2008>();
            try {
                agent->Initialise(ctx.psn, cle.c_str());
            } catch (...) {
                return nullptr;
            }
            agent->TexteurExiste();
            return agent.release();
        };
        // The later program: a view no command may be called from gives its
        // message, and the command goes on without the presentation.
        e.avantCommande = [](AgentTexteur*& agent, const ContexteRequete& ctx) {
            auto* pp = dynamic_cast<TexteurPowerPoint2008*>(agent);
            if (pp == nullptr) return true;
            return ctx.sorte == 1 ? pp->PeutAppelerCorrecteur() : pp->PeutAppelerOutils();
        };
        e.nomAffiche = "PowerPoint";
        EnregistrePreparateur(std::move(e));
    });
}
