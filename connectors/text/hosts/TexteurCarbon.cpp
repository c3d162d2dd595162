/*
 * Works on the text of a window in several Carbon editors and mail programs, keeping a Mac Roman
 * copy of it in monTampon. Initialise prepares the address and specifiers, Designe fixes the
 * window and its text, and SynchronisePositions fills the copy. A correction selects its range in
 * the host, replaces the selection, then repeats the change in the copy so that later offsets
 * still agree. The tools use a separate copy of the selected text, in maSelection. monCodeTexteur
 * decides which events and properties a host receives, and EnregistreFamilleCarbon enters the
 * hosts in the table of preparers.
 */
#include "connectors/text/hosts/TexteurCarbon.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/foundation/Paquet.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

constexpr plat::OSType kFenetre = C("cwin");
constexpr plat::OSType kDocument = C("docu");
constexpr plat::OSType kCaractere = C("cha ");
constexpr plat::OSType kTexte = C("ctxt");
constexpr plat::OSType kId = C("ID  ");

// The short version of the bundle a process runs from; empty when none.
std::string VersionPaquet(const plat::ProcessSerialNumber& psn)
{
    std::error_code ec;
    // The low half of the process serial number is used as the process id. The link to the running
    // program leads to its bundle, whose information gives the version.
    const auto programme = std::filesystem::read_symlink("/proc/" + std::to_string(psn.lowLongOfPSN) + "/exe", ec);
    if (ec) return std::string();
    const std::string dossier = plat::ProcessusAE::PaquetDuProgramme(programme.string());
    if (dossier.empty()) return std::string();
    return plat::Paquet(dossier + "/Contents").ChaineInfo("CFBundleShortVersionString").value_or("");
}

}  // namespace

std::uint8_t TexteurCarbon::SortePourSignature(plat::OSType signature)
{
    if (signature == C("!Rch")) return kEditeurLibre;
    if (signature == C("BLTO")) return kCourrielleurFenetres;
    if (signature == C("Cmlt")) return kCourrielleur;
    if (signature == C("TBB6")) return kEditeurTexte;
    // "R*ch" falls here, as does any signature not listed above.
    return kEditeur;
}

TexteurCarbon::TexteurCarbon(std::uint8_t sorte) : AgentTexteur(sorte) {}

TexteurCarbon::~TexteurCarbon() = default;

// Designates window 1 and its ID property by specifier; Designe reads the name and ID through them
// later. An error is swallowed here, so a successful return does not prove that the host answers.
void TexteurCarbon::Initialise(const plat::ProcessSerialNumber& psn)
{
    monNomDocument.clear();
    monPSN = psn;
    try {
        UtilAE::CreeAdresseClient(psn, monAdresse);
        StAEDescriptor nul;
        UtilAE::CreeDescNul(nul);
        UtilAE::CreeSpecIndex(1, kFenetre, nul, maPremiereFenetre);
        UtilAE::CreeSpecPropriete(kId, maPremiereFenetre, monIdPremiereFenetre);
        // "10.2" gives "10"; a version without a point gives nothing.
        const std::string version = VersionPaquet(psn);
        const std::size_t point = version.find('.');
        maVersionMajeure = point == std::string::npos ? std::string() : version.substr(0, point);
    } catch (...) {
        // Seen when the host is asked.
    }
}

void TexteurCarbon::DonneNomFenetre(char* tampon, std::size_t taille)
{
    UtilAE::DonneNomObjet(monAdresse, maPremiereFenetre, tampon, taille);
}

std::int32_t TexteurCarbon::DonneLongueurTexte()
{
    // A negative count is taken as an empty text.
    return static_cast<std::int32_t>(std::max(0L, UtilAE::CompteCaracteres(monAdresse, monTexteHote)));
}

void TexteurCarbon::PrendsToutLeTexte()
{
    monDebutSelection = 0;
    maFinSelection = DonneLongueurTexte();
}

// Ties the agent to the window that is in front now. The text specifier is built on the window's,
// so both are renewed together, and on a first call estDesigne becomes true only once everything
// has succeeded.
void TexteurCarbon::Designe()
{
    char nom[256];
    DonneNomFenetre(nom, sizeof nom);
    MetsNomDocument(nom);
    maFenetre.Vide();
    if (monCodeTexteur == kEditeurTexte || monCodeTexteur == kCourrielleur) {
        // These two kinds are addressed by window name; the others by ID, which does not depend on
        // the window's title or its place.
        UtilAE::CreeSpecNomSansConteneur(kFenetre, monNomDocument.c_str(), maFenetre);
    } else {
        StAEDescriptor r;
        UtilAE::DonneDonnees(monAdresse, monIdPremiereFenetre, r, plat::typeSInt32);
        monIdFenetre = static_cast<std::uint32_t>(UtilAE::LisEntierDesc(r));
        maFenetre = plat::DesignateursAE::CreeSpecObjet(kFenetre, AEDesc(), kId,
                                                        AEDesc::Entier32(static_cast<std::int32_t>(monIdFenetre)));
    }
    monTexteHote.Vide();
    UtilAE::CreeSpecAbsolu(C("all "), kTexte, maFenetre, monTexteHote);
    estDesigne = true;
}

bool TexteurCarbon::TexteurExiste()
{
    // Designates again even when a window is already known, so the agent moves to the present
    // front window. A failure shows as an exception, not as false.
    Designe();
    return true;
}

bool TexteurCarbon::InitPourCorrecteur()
{
    try {
        // A window already designated is kept, unlike in TexteurExiste.
        if (!estDesigne) Designe();
        monPourCorrecteur = true;
        SynchronisePositions();
    } catch (...) {
        // Tried again at the next synchronisation.
    }
    // A failed reading alone does not refuse the agent: doitRelire is still set, and the text will
    // be read later.
    return estDesigne && !estHorsService;
}

void TexteurCarbon::InitPourOutils()
{
    if (!estDesigne) Designe();
    monPourCorrecteur = false;
    monDebutSelection = 0;
    // The range covers the text stored by MemoriseSelection, which must have run before. Mac Roman
    // has one byte a character, so strlen gives positions.
    maFinSelection = static_cast<std::int32_t>(std::strlen(maSelection));
}

void TexteurCarbon::ReprendsPourCorrecteur()
{
    monPourCorrecteur = true;
    monBesoinSynchro = true;
}

void TexteurCarbon::ReprendsPourOutils()
{
    monPourCorrecteur = false;
    // The tools read the memorised selection, so they need no reading of the whole text.
    monBesoinSynchro = false;
}

// Makes room for n characters and the final zero, and keeps the present contents. The buffer is
// never made smaller, and the margin kPasTampon spares an allocation at each small growth. n is
// limited to kLongueurMax, so callers must still check the size obtained.
void TexteurCarbon::AgrandisTampon(std::int32_t n)
{
    n = std::clamp(n, 0, kLongueurMax);
    if (n < maTailleTampon && monTampon) return;
    const std::int32_t taille = n + kPasTampon;
    auto neuf = std::make_unique<char[]>(static_cast<std::size_t>(taille));
    if (monTampon) {
        std::strncpy(neuf.get(), monTampon.get(), static_cast<std::size_t>(taille - 1));
        neuf[taille - 1] = '\0';
    } else {
        neuf[0] = '\0';
    }
    monTampon = std::move(neuf);
    maTailleTampon = taille;
}

// The length is asked first to size the buffer, then the text is fetched as Unicode and turned
// into Mac Roman. With one byte a character, an offset in the buffer is also a character position
// in the host.
void TexteurCarbon::LisTexte()
{
    AgrandisTampon(DonneLongueurTexte());
    StAEDescriptor r;
    StAppleEvent ae(C("core"), C("getd"), monAdresse);
    ae.AjouteParametre(plat::keyDirectObject, monTexteHote);
    ae.AjouteParametre(C("rtyp"), AEDesc::Code(plat::typeType, plat::typeUnicodeText));
    ae.EnvoieEtLisReponse(plat::typeWildCard, r);
    UniChaine texte;
    UtilAE::LisUniChaineDesc(r, texte);
    const std::string octets = texte.PreteCString(UniChaine::kCodageMacRoman);
    // The text received may be longer than the count foreseen, or than the limit; the excess is
    // cut, leaving room for the final zero.
    const std::size_t n = std::min(octets.size(), static_cast<std::size_t>(maTailleTampon - 1));
    std::memcpy(monTampon.get(), octets.data(), n);
    monTampon[n] = '\0';
}

void TexteurCarbon::SynchronisePositions()
{
    if (!doitRelire) return;
    try {
        if (!estDesigne) Designe();
        LisTexte();
        PrendsToutLeTexte();
        maFinDocument = DonneLongueurTexte();
        // Cleared last, so a failure at any step above leaves the reading due.
        doitRelire = false;
    } catch (...) {
        doitRelire = true;
        throw;
    }
}

void TexteurCarbon::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte = UniChaine();
    if (!monPourCorrecteur) {
        // The tools get the whole memorised selection; the bounds are ignored.
        texte = UniChaine(maSelection, UniChaine::kCodageMacRoman);
        return;
    }
    if (!monTampon || debut < 0 || fin < debut) return;
    const auto longueur = static_cast<std::int32_t>(std::strlen(monTampon.get()));
    // A range that passes the end gives an empty text, not a shortened one: with 10 characters, 8
    // to 12 gives nothing.
    if (longueur < fin) return;
    texte = UniChaine(monTampon.get() + debut, UniChaine::kCodageMacRoman, fin - debut);
}

void TexteurCarbon::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DonneBloc(debut, fin, texte);
}

void TexteurCarbon::LisSelection(UniChaine& texte)
{
    texte = UniChaine();
    try {
        StAEDescriptor r;
        StAppleEvent ae(C("core"), C("getd"), monAdresse);
        StAEDescriptor propriete;
        // Two kinds hold the selected text in "sele", the others in "pusl". EcrisSelection makes
        // the same choice, and the two must stay in step.
        const bool parSele = monCodeTexteur == kEditeurTexte || monCodeTexteur == kCourrielleur;
        UtilAE::CreeSpecPropriete(parSele ? C("sele") : C("pusl"), maFenetre, propriete);
        ae.AjouteParametre(plat::keyDirectObject, propriete);
        if (!parSele) ae.AjouteParametre(C("rtyp"), AEDesc::Code(plat::typeType, plat::typeUnicodeText));
        ae.EnvoieEtLisReponse(plat::typeWildCard, r);
        // "msng": nothing selected.
        if (r.Type() == plat::typeType) return;
        UtilAE::LisUniChaineDesc(r, texte);
    } catch (...) {
        // An error reads as an empty selection, so callers cannot tell the two apart.
        texte = UniChaine();
    }
}

void TexteurCarbon::MemoriseSelection(const char* texte)
{
    // A null pointer stores an empty text, and a longer one is cut at kTailleSelection. The final
    // zero needs one more byte in maSelection.
    const std::size_t n = texte != nullptr ? std::min(std::strlen(texte), kTailleSelection) : 0;
    if (n > 0) std::memcpy(maSelection, texte, n);
    maSelection[n] = '\0';
}

// Replaces whatever the host has selected, so the wanted range must be selected before.
void TexteurCarbon::EcrisSelection(const std::string& macRoman)
{
    StAEDescriptor valeur;
    UtilAE::CreeDescTexte(macRoman.c_str(), valeur);
    const bool parSele = monCodeTexteur == kEditeurTexte || monCodeTexteur == kCourrielleur;
    UtilAE::MetsPropriete(monAdresse, maFenetre, valeur, parSele ? C("sele") : C("pusl"));
}

void TexteurCarbon::PlageCaracteres(std::int32_t debut, std::int32_t fin, StAEDescriptor& plage) const
{
    // Offsets count from 0 with the end excluded, the host's characters from 1 with the end
    // included: 3 to 7 becomes 4 to 7.
    UtilAE::CreeSpecIntervalle(debut + 1, fin, kCaractere, monTexteHote, kCaractere, plage);
}

bool TexteurCarbon::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine&)
{
    // The check really selects the range in the host, then compares the selected text with the
    // agent's own copy; the expected text passed by the caller is not used. If the selection
    // cannot be read it counts as empty, so a range that holds text is refused.
    SelectionneIntervalle(debut, fin, -1);
    UniChaine selection;
    LisSelection(selection);
    return std::string(selection.PreteCString(UniChaine::kCodageMacRoman)) ==
           DonneSousChaineCopie(debut, fin).PreteCString(UniChaine::kCodageMacRoman);
}

void TexteurCarbon::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t)
{
    // A pass for one call: RemplaceMot lowers the flag, and the next call raises it again without
    // touching the host or the positions.
    if (!estSelectionPermise) {
        // The selection the replacement made stays.
        estSelectionPermise = true;
        return;
    }
    try {
        StAEDescriptor plage;
        PlageCaracteres(debut, fin, plage);
        // These kinds take a "slct" event. The others are asked to select by setting the property
        // "pBgH" of the range to 1.
        const bool selectionne = (monCodeTexteur == kEditeur && EstVersion("10")) || monCodeTexteur == kEditeurTexte ||
                                 monCodeTexteur == kCourrielleur;
        if (selectionne) {
            // Version 10 of this kind is sent nothing for an empty range.
            if (!(monCodeTexteur == kEditeur && EstVersion("10") && debut == fin)) {
                StAppleEvent ae(C("misc"), C("slct"), monAdresse);
                ae.AjouteParametre(plat::keyDirectObject, plage);
                ae.Envoie(1);
            }
        } else if (debut != fin) {
            UtilAE::MetsPropriete(monAdresse, plage, AEDesc::Entier32(1), C("pBgH"));
        }
    } catch (...) {
        // The host keeps its selection.
    }
    // The positions follow the request even when the host refused it.
    monDebutSelection = debut;
    maFinSelection = fin;
    estSelectionPermise = true;
}

bool TexteurCarbon::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t,
                                       const UniChaine& texte, bool)
{
    try {
        std::string remplacement = texte.PreteCString(UniChaine::kCodageMacRoman);
        const auto longueur = monTampon ? static_cast<std::int32_t>(std::strlen(monTampon.get())) : 0;
        // Checked against the copy before the host is touched, so a bad range changes nothing.
        if (debut < 0 || fin < debut || fin > longueur) return false;
        // These kinds are not given an empty range to replace, so an insertion becomes the
        // replacement of one character. In "abc", adding "X" at 0 replaces "a" by "Xa"; at 2 it
        // replaces "b" by "bX". An empty text has no neighbour to borrow and is written directly.
        const bool insertionInterdite = monCodeTexteur == kEditeur || monCodeTexteur == kCourrielleur ||
                                        monCodeTexteur == kCourrielleurFenetres || monCodeTexteur == kEditeurLibre;
        if (insertionInterdite && debut == fin && longueur > 0) {
            // The neighbouring character is written again with the text.
            if (debut == 0) {
                remplacement += monTampon[0];
                fin = 1;
            } else {
                remplacement.insert(remplacement.begin(), monTampon[debut - 1]);
                debut -= 1;
            }
        }
        SelectionneIntervalle(debut, fin, finPhrase);
        EcrisSelection(remplacement);
        const auto n = static_cast<std::int32_t>(remplacement.size());
        // In "un chat noir", replacing 3 to 7 by "chien" gives 12 - 4 + 5 = 13 characters.
        const std::int32_t nouvelle = longueur - (fin - debut) + n;
        AgrandisTampon(nouvelle);
        if (nouvelle > maTailleTampon - 1 || fin - 1 >= longueur) return false;
        // Taken after AgrandisTampon, which may have put another buffer in place.
        char* p = monTampon.get();
        // The tail moves before the new text is laid down, or a longer text would overwrite it.
        // The areas may overlap, hence memmove, and the extra byte carries the final zero. In the
        // example above, " noir" and its zero go from 7 to 8.
        std::memmove(p + debut + n, p + fin, static_cast<std::size_t>(longueur - fin) + 1);
        std::memcpy(p + debut, remplacement.data(), static_cast<std::size_t>(n));
        return true;
    } catch (...) {
        return false;
    }
}

bool TexteurCarbon::Selectionne(const AEDesc& objet)
{
    return UtilAE::EnvoieEvenementSimple(monAdresse, objet, C("slct"), C("misc"));
}

// Each kind of host is asked in its own way whether the designated document is still there. Except
// for the final probe, the test also tries to select the document or window, so it can change what
// is in front. An exception counts as a dead document.
bool TexteurCarbon::DocEstMort()
{
    try {
        const plat::OSType classeNom =
            monCodeTexteur == kEditeur || monCodeTexteur == kCourrielleurFenetres ? kFenetre : kDocument;
        // Looks through the documents for one whose window has the ID kept by Designe and whose
        // name is unchanged, then selects it by name. If the host refuses that selection, or no
        // document matches, the document is dead.
        if (monCodeTexteur == kEditeurLibre || (monCodeTexteur == kEditeur && !EstVersion("7"))) {
            StAEDescriptor nul;
            UtilAE::CreeDescNul(nul);
            const long n = std::min(UtilAE::CompteObjets(monAdresse, kDocument, nul), kNbDocumentsMax);
            for (long i = 1; i <= n; ++i) {
                StAEDescriptor doc, fenetre, r;
                UtilAE::CreeSpecIndex(i, kDocument, nul, doc);
                UtilAE::CreeSpecPropriete(kFenetre, doc, fenetre);
                try {
                    UtilAE::DonnePropriete(monAdresse, fenetre, r, kId, plat::typeSInt32);
                } catch (...) {
                    // A document whose window gives no ID is skipped, so it does not end the
                    // search.
                    continue;
                }
                if (static_cast<std::uint32_t>(UtilAE::LisEntierDesc(r)) != monIdFenetre) continue;
                char nom[256];
                UtilAE::DonneNomObjet(monAdresse, doc, nom, sizeof nom);
                // The ID alone is not enough: a document renamed since Designe is passed over.
                if (monNomDocument != nom) continue;
                StAEDescriptor parNom;
                UtilAE::CreeSpecNomSansConteneur(classeNom, monNomDocument.c_str(), parNom);
                return !Selectionne(parNom);
            }
            return true;
        }
        if (monCodeTexteur == kCourrielleurFenetres || monCodeTexteur == kEditeur) {
            StAEDescriptor fenetre, r;
            UtilAE::CreeSpecNomSansConteneur(kFenetre, monNomDocument.c_str(), fenetre);
            try {
                // The index itself is not used; asking for it shows whether a window of that name
                // exists.
                UtilAE::DonnePropriete(monAdresse, fenetre, r, C("pidx"), plat::typeSInt32);
            } catch (...) {
                return true;
            }
            // The result is ignored here: the window has answered, so the document lives even if
            // it cannot be selected.
            Selectionne(fenetre);
            return false;
        }
        if (monCodeTexteur == kEditeurTexte) {
            StAEDescriptor doc;
            UtilAE::CreeSpecNomSansConteneur(kDocument, monNomDocument.c_str(), doc);
            return !Selectionne(doc);
        }
        // The probe: characters 1 to 1 of the text.
        StAEDescriptor plage;
        UtilAE::CreeSpecIntervalle(1, 1, kCaractere, monTexteHote, kCaractere, plage);
        StAppleEvent ae(C("core"), C("getd"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, plage);
        // Sent with its own time-out, so that a busy host does not hold the check for long. The
        // error may come from the sending or, when that succeeds, from the reply, so both are
        // looked at.
        plat::OSErr erreur = UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, kDelaiSonde);
        if (erreur == plat::noErr) {
            if (const AEDesc* errn = ae.mReponse.Parametre(plat::keyErrorNumber); errn != nullptr)
                erreur = UtilAE::LisCourtDesc(*errn);
        }
        // Only these codes declare the document dead; any other error leaves it alive.
        if (erreur == -1728 || erreur == -906 || erreur == -600) return true;
        return monCodeTexteur == kCourrielleur && erreur == -1701;
    } catch (...) {
        return true;
    }
}

void TexteurCarbon::Suspends()
{
    AgentTexteur::Suspends();
    // The text may be edited in the host meanwhile, so the copy is read again at the next
    // synchronisation.
    doitRelire = true;
}

void TexteurCarbon::RetourneAuTexteur()
{
    UtilAE::EnvoieEvenementSimple(monAdresse, AEDesc(), C("actv"), C("misc"));
}

void TexteurCarbon::RemplaceMot(const UniChaine& texte)
{
    // Lowered before the write, so that the next SelectionneIntervalle leaves the host's selection
    // alone, even if the write fails. The buffer is not updated here.
    estSelectionPermise = false;
    try {
        EcrisSelection(texte.PreteCString(UniChaine::kCodageMacRoman));
    } catch (...) {
        // Seen at the next reading.
    }
}

void EnregistreFamilleCarbon()
{
    static std::once_flag fait;
    // Runs once however often it is called, so each signature gets a single entry.
    std::call_once(fait, [] {
        for (const char* signature : {"R*ch", "!Rch", "BLTO", "Cmlt", "TBB6"}) {
            EntreePreparateur e;
            e.signature = C(signature);
            e.code = TexteurCarbon::SortePourSignature(e.signature);
            e.regleVersion = [](const ContexteRequete& ctx) { return VersionDans(ctx.version, 300, 400); };
            // The host must show a document or a window; the key is the
            // front window's name.
            e.cle = [](const ContexteRequete& ctx, std::string& cle) {
                try {
                    StAEDescriptor adresse, nul, fenetre;
                    UtilAE::CreeAdresseClient(ctx.psn, adresse);
                    UtilAE::CreeDescNul(nul);
                    // The host is refused only when it shows neither a document nor a window; an
                    // error in asking also refuses it.
                    if (UtilAE::CompteObjets(adresse, kDocument, nul) <= 0 &&
                        UtilAE::CompteObjets(adresse, kFenetre, nul) <= 0)
                        return false;
                    UtilAE::CreeSpecIndex(1, kFenetre, nul, fenetre);
                    char nom[256];
                    UtilAE::DonneNomObjet(adresse, fenetre, nom, sizeof nom);
                    cle = nom;
                    return true;
                } catch (...) {
                    return false;
                }
            };
            e.fabrique = [](const ContexteRequete& ctx, const std::string&) -> AgentTexteur* {
                // The caller receives a bare pointer and with it the ownership of the agent.
                auto* agent = new TexteurCarbon(TexteurCarbon::SortePourSignature(ctx.signature));
                agent->Initialise(ctx.psn);
                return agent;
            };
            // The tools work on the text the host has selected now.
            e.avantCommande = [](AgentTexteur*& agent, const ContexteRequete& ctx) {
                auto* carbon = dynamic_cast<TexteurCarbon*>(agent);
                if (carbon != nullptr && (ctx.sorte == 2 || ctx.sorte == 3)) {
                    try {
                        // Designates the front window again before reading, so that the selection
                        // comes from the window in use now and not from the one where the agent
                        // was made.
                        carbon->TexteurExiste();
                        UniChaine selection;
                        carbon->LisSelection(selection);
                        carbon->MemoriseSelection(selection.PreteCString(UniChaine::kCodageMacRoman));
                    } catch (...) {
                        // Stores an empty text, so that the tools do not work on the selection of
                        // an earlier command.
                        carbon->MemoriseSelection("");
                    }
                }
                // The command goes on in each case, even with an empty selection.
                return true;
            };
            e.nomAffiche = "texte";
            EnregistrePreparateur(std::move(e));
        }
    });
}
