/*
 * Drives a page-layout host through Apple events and offers its text to a corrector and to tools
 * as numbered character positions. Initialise must come first, since it builds the document
 * specifier that later requests start from. ConstruisListes then takes a snapshot of the stories,
 * and the order and lengths in mesArticles define the flat positions that reading, writing and
 * selecting turn back into a story and an offset. jeTravaillePourCorrecteur and
 * jeCorrigeLaSelection choose between that flat text and the single story in maSelection. Suspends
 * marks both uses stale, and SynchronisePositions rereads them later.
 */
#include "connectors/publishing/TexteurQuark.h"

#include <algorithm>
#include <cstring>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/publishing/DelaiAEProlonge.h"
#include "platform/appleevents/CodesAE.h"

using plat::CodeQuatreCar;
using plat::OSType;

namespace {

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

constexpr OSType kDocument = C("docu");
constexpr OSType kPlanche = C("sprd");
constexpr OSType kBoite = C("TXTB");
constexpr OSType kStory = C("cflo");
constexpr OSType kTexte = C("ctxt");
constexpr OSType kCaractere = C("cha ");
constexpr OSType kPointInsertion = C("cins");
constexpr OSType kSelection = C("sele");
constexpr OSType kBoitePrecedente = C("PVBX");
constexpr OSType kBoiteCourante = C("CUBX");
constexpr OSType kNom = C("pnam");

// The host's codes of its three spaces, as they travel in its text.
constexpr char16_t kEspaceSouple = 15;
constexpr char16_t kEspacePonctuation = 16;
// Its en space is character 202 of its Mac Roman character set, which
// arrives as U+00A0.
constexpr char16_t kEspaceDemiCadratin = 0x00A0;

// The cast changes only the unit's type; the length is counted in UTF-16 units, not in bytes.
UniChaine Unites(const std::u16string& u)
{
    return UniChaine(reinterpret_cast<const UniChar*>(u.data()), static_cast<int>(u.size()));
}

}  // namespace

TexteurQuark::TexteurQuark() : AgentMiseEnPageAE(kCodeTexteur, kDelaiHote) {}

TexteurQuark::~TexteurQuark() = default;

void TexteurQuark::DonneNomDocumentActif(const plat::ProcessSerialNumber& psn, std::string& nom)
{
    DelaiAEProlonge delai(kDelaiHote);
    try {
        AEDesc adresse, premier, r;
        UtilAE::CreeAdresseClient(psn, adresse);
        UtilAE::CreeSpecDocumentDevant(premier);
        UtilAE::DonnePropriete(adresse, premier, r, kNom, plat::typeUnicodeText);
        UniChaine u;
        UtilAE::LisUniChaineDescOuVide(r, u);
        // The name is stored before the second property is touched, so a host that refuses "TLMD"
        // still gives its name. A failure before this line leaves the caller's string as it was.
        nom = u.PreteCString(UniChaine::kCodageMacRoman);
        AEDesc valeur;
        UtilAE::CreeDescEnum(C("CPCN"), valeur);
        UtilAE::MetsPropriete(adresse, premier, valeur, C("TLMD"));
    } catch (...) {
        // The name keeps what was read.
    }
}

void TexteurQuark::Initialise(const plat::ProcessSerialNumber& psn, const char* nom)
{
    const std::string n = ConnaisHote(psn, nom);
    // The document is designated by name, not by its place in front, so later events still reach
    // it when another document comes forward.
    UtilAE::CreeSpecNom(kDocument, n.c_str(), Application(), monDocument);
}

void TexteurQuark::PrepareRequete(int sorte, int a, int b, int c)
{
    // The raised time-out holds for each of the agent's own operations
    // (DelaiAEProlonge), never beyond them.
    AgentTexteur::PrepareRequete(sorte, a, b, c);
}

// ---- Special characters

void TexteurQuark::ConvertisEspacesLus(UniChaine& texte)
{
    // Each replacement is one unit for one unit, so the text keeps its length and no position
    // shifts.
    std::u16string u(texte.Vue());
    for (char16_t& c : u) {
        if (c == kEspaceSouple)
            c = u'\u2001';
        else if (c == kEspacePonctuation)
            c = u'\u2008';
        else if (c == kEspaceDemiCadratin)
            c = u'\u2000';
    }
    texte = Unites(u);
}

void TexteurQuark::ConvertisTexteLu(UniChaine& texte)
{
    std::u16string u(texte.Vue());
    for (char16_t& c : u) {
        // The two tests must stay in one else-if chain: a 0 becomes 7 here, and a second pass over
        // the result would turn that 7 into a line feed.
        if (c == 7 || c == 11 || c == 12)
            c = 10;
        else if (c == 0)
            c = 7;
    }
    texte = Unites(u);
    ConvertisEspacesLus(texte);
}

// The inverse of ConvertisEspacesLus, applied to a correction's text just before it is sent to the
// host.
void TexteurQuark::ConvertisEspacesEcrits(UniChaine& texte)
{
    std::u16string u(texte.Vue());
    for (char16_t& c : u) {
        if (c == u'\u2001')
            c = kEspaceSouple;
        else if (c == u'\u2008')
            c = kEspacePonctuation;
        else if (c == u'\u2000')
            c = kEspaceDemiCadratin;
    }
    texte = Unites(u);
}

// ---- The lists

AEDesc TexteurQuark::SpecArticle(const BoiteQuark& element) const
{
    // monIndexBoite counts boxes over the whole document, so the spread is not needed in the
    // specifier.
    return Index(1, kStory, Index(element.monIndexBoite, kBoite, monDocument));
}

// With stories of 5 and 3 characters, a = 5 gives the first with start 0, a = 6 the second with
// start 5, and a = 9 gives null with start 8. An empty story is passed over, as its end cannot
// reach a position after it. The pointer aims into mesArticles and dies when the lists are
// rebuilt.
const BoiteQuark* TexteurQuark::TrouveElement(std::int32_t a, std::int32_t& debutElement) const
{
    std::int32_t s = 0;
    for (const BoiteQuark& b : mesArticles) {
        if (s + b.maLongueur >= a) {
            debutElement = s;
            return &b;
        }
        s += b.maLongueur;
    }
    debutElement = s;
    return nullptr;
}

// One event fetches the texts of all the boxes' stories, then one event a spread tells which boxes
// continue another. First boxes go to mesArticles and the linked ones to mesSuites, so a story
// shared by several boxes counts once in the flat text.
void TexteurQuark::ConstruisListes()
{
    try {
        UtilAE::DonneTexteEntier(monAdresse, Index(1, kStory, Tous(kBoite, monDocument)), mesTextes, plat::typeAEList,
                                 false);
        const long nbTextes = UtilAE::CompteElements(mesTextes);
        const long planches = UtilAE::CompteObjets(monAdresse, kPlanche, monDocument);
        // k runs on across the spreads while j starts again in each. If spread 1 holds 3 boxes,
        // the first box of spread 2 has j = 1 and k = 4.
        long k = 1;
        for (long i = 1; i <= planches; ++i) {
            std::vector<BoiteQuark> dePlanche;
            try {
                AEDesc precedentes;
                UtilAE::DonnePropriete(monAdresse, Tous(kBoite, Index(i, kPlanche, monDocument)), precedentes,
                                       kBoitePrecedente, plat::typeAEList);
                const long n = UtilAE::CompteElements(precedentes);
                for (long j = 1; j <= n; ++j, ++k) {
                    // A box beyond the document's texts has no story to read.
                    if (k > nbTextes) throw UtilAE::kErrIndexIllegal;
                    BoiteQuark b;
                    b.monIndexPlanche = static_cast<int>(i);
                    b.monIndexDansPlanche = static_cast<int>(j);
                    // This number serves twice: as the box's index in the document for
                    // SpecArticle, and as the item to take from mesTextes in LisTexteElement.
                    b.monIndexBoite = static_cast<int>(k);
                    AEDesc texte;
                    UtilAE::DonneNiemeDesc(mesTextes, k, texte, plat::typeChar);
                    // The length is the byte count of the typeChar form, so the flat positions
                    // count one for each byte of it.
                    b.maLongueur = static_cast<std::int32_t>(texte.Donnees().size());
                    AEDesc precedente;
                    UtilAE::DonneNiemeDesc(precedentes, j, precedente, plat::typeWildCard);
                    // A "previous box" answered as a type instead of an object means there is
                    // none, so this box starts its chain.
                    if (precedente.Type() == plat::typeType) {
                        // Inserting in front gives the reverse order within a spread: when boxes 1
                        // and 3 start chains, the spread yields 3, then 1. The flat positions
                        // depend on this order.
                        dePlanche.insert(dePlanche.begin(), b);
                    } else {
                        mesSuites.push_back(b);
                    }
                }
            } catch (...) {
                // That spread's stories are dropped.
                dePlanche.clear();
                continue;
            }
            mesArticles.insert(mesArticles.end(), dePlanche.begin(), dePlanche.end());
        }
    } catch (...) {
        // Texts and lists are emptied together, because the box indexes mean nothing without the
        // matching texts.
        mesTextes.Vide();
        mesArticles.clear();
        mesSuites.clear();
    }
}

void TexteurQuark::Reconstruit()
{
    // ConstruisListes appends to both vectors, so without this the stories of the former reading
    // would be counted again.
    mesArticles.clear();
    mesSuites.clear();
    mesTextes.Vide();
    ConstruisListes();
}

void TexteurQuark::CalculeFinDocument()
{
    // Outside the flat text the end is the character count of the selected story, asked of the
    // host, or 0 without one. In the flat text it is the sum of the known lengths, with no event
    // sent.
    if (!jeTravaillePourCorrecteur || jeCorrigeLaSelection) {
        maFinDocument = maSelection.Type() == plat::typeNull
                            ? 0
                            : static_cast<std::int32_t>(UtilAE::CompteObjets(monAdresse, kCaractere, maSelection));
        return;
    }
    std::int32_t n = 0;
    for (const BoiteQuark& b : mesArticles) n += b.maLongueur;
    maFinDocument = n;
}

// Searches mesArticles alone, so a box that continues a chain gives -1 like an unknown one.
std::int32_t TexteurQuark::PositionDeBoite(long boite)
{
    std::int32_t s = 0;
    for (const BoiteQuark& b : mesArticles) {
        if (b.monIndexBoite == boite) return s;
        s += b.maLongueur;
    }
    return -1;
}

void TexteurQuark::PlaceCurseur(long boite)
{
    if (boite == -1) return;
    // On entry monDebutSelection is an offset inside the box's story. Offset 4 in a story that
    // starts at 5 becomes 9, and both bounds close on that point. maFinDocument must already be
    // computed, since it is the upper limit.
    const std::int32_t debut = PositionDeBoite(boite);
    if (debut >= 0) monDebutSelection += debut;
    monDebutSelection = maFinSelection = std::clamp(monDebutSelection, 0, std::max(0, maFinDocument));
}

long TexteurQuark::DonneBoiteCourante()
{
    try {
        AEDesc boite, cle;
        UtilAE::DonnePropriete(monAdresse, monDocument, boite, kBoiteCourante, plat::typeObjectSpecifier);
        UtilAE::DonneCleSpec(boite, cle);
        // The key is later compared with monIndexBoite in PositionDeBoite.
        return CleEntiere(cle);
    } catch (...) {
        return -1;
    }
}

// ---- The selection

void TexteurQuark::LisArticleSelection()
{
    // Emptied first, so that a selection outside any story leaves a null descriptor, which the
    // other methods test as "no story".
    maSelection.Vide();
    try {
        AEDesc objet;
        UtilAE::DonnePropriete(monAdresse, monDocument, objet, kSelection, plat::typeObjectSpecifier);
        // Climbs from the selected object through its containers until it meets the story; each
        // step replaces objet by its container.
        while (UtilAE::DonneClasseSpec(objet) != kStory) {
            if (!UtilAE::DonneConteneurSpec(objet)) return;
        }
        maSelection = objet;
    } catch (...) {
        maSelection.Vide();
    }
}

void TexteurQuark::LisPositionsSelection(std::int32_t& debut, std::int32_t& fin)
{
    debut = fin = 0;
    try {
        AEDesc objet;
        UtilAE::DonnePropriete(monAdresse, monDocument, objet, kSelection, plat::typeObjectSpecifier);
        LisPositionsSpec(objet, debut, fin);
    } catch (...) {
        debut = fin = 0;
    }
}

// Works from the specifier alone and turns the host's positions, counted from 1, into bounds
// counted from 0 with the end excluded. The outputs are set at the end only, so each early return
// leaves 0 and 0.
void TexteurQuark::LisPositionsSpec(const AEDesc& objet, std::int32_t& debut, std::int32_t& fin)
{
    debut = fin = 0;
    try {
        const OSType classe = UtilAE::DonneClasseSpec(objet);
        std::int32_t d = 0, f = 0;
        if (classe == kTexte) {
            if (UtilAE::DonneFormeSpec(objet) != C("rang")) return;
            AEDesc a, b;
            UtilAE::DonneBornesIntervalle(objet, a, b);
            // Characters 3 to 7 become 2 and 7: the start moves down by one, while the inclusive
            // end already equals the excluded one.
            d = static_cast<std::int32_t>(CleEntiere(a) - 1);
            f = static_cast<std::int32_t>(CleEntiere(b));
        } else if (classe == kPointInsertion) {
            if (UtilAE::DonneFormeSpec(objet) != C("rele")) return;
            AEDesc position;
            UtilAE::DonneCleSpec(objet, position);
            // The climb to the container overwrites its argument, hence the copy of the caller's
            // specifier.
            AEDesc caractere = objet;
            if (!UtilAE::DonneConteneurSpec(caractere)) return;
            if (UtilAE::DonneClasseSpec(caractere) != kCaractere || UtilAE::DonneFormeSpec(caractere) != C("indx"))
                return;
            AEDesc cle;
            UtilAE::DonneCleSpec(caractere, cle);
            const long k = CleEntiere(cle);
            if (position.Type() != plat::typeEnumerated) return;
            // Before character 5 the caret is at 4; after it, at 5.
            d = f = static_cast<std::int32_t>(plat::CodeDesDonnees(position.Donnees()) == C("prev") ? k - 1 : k);
        }
        debut = d;
        fin = f;
    } catch (...) {
        debut = fin = 0;
    }
}

void TexteurQuark::DeselectionneTout()
{
    try {
        AEDesc nul;
        // The selection is cleared by setting it to a null descriptor on the application, not on
        // the document. A refusal is ignored.
        UtilAE::MetsPropriete(monAdresse, Application(), nul, kSelection);
    } catch (...) {
    }
}

// ---- Preparing and resuming

bool TexteurQuark::InitPourCorrecteur()
{
    DelaiAEProlonge delai(kDelaiHote);
    try {
        jeTravaillePourCorrecteur = true;
        LisPositionsSelection(monDebutSelection, maFinSelection);
        // A real range restricts the correction to its story. A mere caret, or a selection that
        // could not be read, opens the whole document.
        if (monDebutSelection < maFinSelection) {
            jeCorrigeLaSelection = true;
            LisArticleSelection();
            // Kept aside because the tools may later point maSelection at another story;
            // ReprendsPourCorrecteur puts this one back.
            maSelectionInitiale = maSelection;
            CalculeFinDocument();
        } else {
            jeCorrigeLaSelection = false;
            // The current box is asked before the deselection, and the caret offset was read
            // above, since clearing the selection could lose both. PlaceCurseur comes last because
            // it needs the rebuilt list and the new end.
            const long boite = DonneBoiteCourante();
            DeselectionneTout();
            Reconstruit();
            CalculeFinDocument();
            PlaceCurseur(boite);
        }
    } catch (...) {
        // The preparation ends there.
    }
    return true;
}

// Without a story under the selection, the end and the positions keep their former values.
void TexteurQuark::InitPourOutils()
{
    DelaiAEProlonge delai(kDelaiHote);
    jeTravaillePourCorrecteur = false;
    LisArticleSelection();
    if (maSelection.Type() != plat::typeNull) {
        maFinDocument = static_cast<std::int32_t>(UtilAE::CompteObjets(monAdresse, kCaractere, maSelection));
        LisPositionsSelection(monDebutSelection, maFinSelection);
    }
}

void TexteurQuark::SynchronisePositions()
{
    DelaiAEProlonge delai(kDelaiHote);
    monBesoinSynchro = true;
    // Each use has its own stale flag, so a call with nothing due ends here without an event.
    if (monPourCorrecteur) {
        if (!jeDoisRelirePourCorrecteur) return;
        jeDoisRelirePourCorrecteur = false;
        // The corrector's reread can clear the host's selection, so the tools must read theirs
        // again.
        jeDoisRelirePourOutils = true;
    } else {
        if (!jeDoisRelirePourOutils) return;
        jeDoisRelirePourOutils = false;
    }
    if (monPourCorrecteur && !jeCorrigeLaSelection) {
        DeselectionneTout();
        Reconstruit();
        CalculeFinDocument();
    } else if (maSelection.Type() != plat::typeNull) {
        maFinDocument = static_cast<std::int32_t>(UtilAE::CompteObjets(monAdresse, kCaractere, maSelection));
        // The corrector keeps its own positions; the tools follow the host's present selection.
        if (!monPourCorrecteur) LisPositionsSelection(monDebutSelection, maFinSelection);
    }
}

void TexteurQuark::ReprendsPourCorrecteur()
{
    DelaiAEProlonge delai(kDelaiHote);
    if (jeTravaillePourCorrecteur) return;
    try {
        monBesoinSynchro = true;
        jeTravaillePourCorrecteur = true;
        // The story must be back before the end is computed, as CalculeFinDocument counts the
        // characters of maSelection. When a reread is due, the count is left to
        // SynchronisePositions.
        if (jeCorrigeLaSelection) maSelection = maSelectionInitiale;
        if (!jeDoisRelirePourCorrecteur) CalculeFinDocument();
    } catch (...) {
    }
}

void TexteurQuark::ReprendsPourOutils()
{
    DelaiAEProlonge delai(kDelaiHote);
    // Nothing to do when the tools already hold the agent and no reread is due.
    if (!jeDoisRelirePourOutils && !jeTravaillePourCorrecteur) return;
    try {
        monBesoinSynchro = true;
        jeTravaillePourCorrecteur = false;
        LisArticleSelection();
    } catch (...) {
    }
}

void TexteurQuark::Suspends()
{
    AgentTexteur::Suspends();
    // The text may change in the host meanwhile, so both uses must read again.
    jeDoisRelirePourCorrecteur = jeDoisRelirePourOutils = true;
}

// ---- Reading

void TexteurQuark::LisTexteObjet(const AEDesc& objet, std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    // The object's whole text is read, then cut. For 10 characters, the range 8 to 15 gives the
    // last two. A failed reading leaves the caller's text untouched.
    UniChaine lu;
    if (!UtilAE::DonneTexte(monAdresse, objet, lu)) return;
    const std::int32_t e = std::min(fin, lu.Longueur());
    const std::int32_t d = std::clamp(debut, 0, std::max(e, 0));
    texte = lu.SousChaine(d, std::max(0, e - d));
}

void TexteurQuark::LisTexteHote(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    if (!jeTravaillePourCorrecteur || jeCorrigeLaSelection) {
        if (maSelection.Type() != plat::typeNull) LisTexteObjet(maSelection, debut, fin, texte);
        return;
    }
    std::int32_t s = 0;
    for (const BoiteQuark& b : mesArticles) {
        // The test is strict because debut counts from 0: with stories of 5 and 3, position 5 is
        // the first character of the second. Only this story is read, so a range that runs past
        // its end is cut there.
        if (s + b.maLongueur > debut) {
            LisTexteObjet(SpecArticle(b), debut - s, std::min(b.maLongueur, fin - s), texte);
            return;
        }
        s += b.maLongueur;
    }
}

UniChaine TexteurQuark::LisTexteElement(const BoiteQuark& element, std::int32_t premier, std::int32_t dernier)
{
    UniChaine t;
    try {
        AEDesc item;
        // Taken from the snapshot of the last ConstruisListes, without asking the host, unlike
        // LisTexteHote.
        UtilAE::DonneNiemeDesc(mesTextes, element.monIndexBoite, item, plat::typeUnicodeText);
        UtilAE::LisUniChaineDesc(item, t);
    } catch (...) {
        return UniChaine();
    }
    // Characters 2 to 4 give d = 1 and n = 3; bounds outside the text shrink to what exists.
    const std::int32_t d = std::clamp(premier - 1, 0, t.Longueur());
    const std::int32_t n = std::clamp(dernier - premier + 1, 0, t.Longueur() - d);
    UniChaine r = t.SousChaine(d, n);
    ConvertisTexteLu(r);
    return r;
}

void TexteurQuark::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DelaiAEProlonge delai(kDelaiHote);
    texte = UniChaine();
    if (!jeTravaillePourCorrecteur || jeCorrigeLaSelection) {
        if (maSelection.Type() == plat::typeNull || fin <= debut) return;
        UniChaine lu;
        AEDesc spec;
        UtilAE::CreeSpecIntervalle(debut + 1, fin, kCaractere, maSelection, kTexte, spec);
        if (!UtilAE::DonneTexte(monAdresse, spec, lu)) return;
        ConvertisTexteLu(lu);
        texte = lu;
        return;
    }
    if (fin <= debut) return;
    const std::int32_t a = debut + 1;
    std::int32_t s = 0;
    bool commence = false;
    for (const BoiteQuark& b : mesArticles) {
        const std::int32_t finElement = s + b.maLongueur;
        if (commence || finElement >= a) {
            // Joins pieces of successive stories. With lengths 5 and 3, the range 3 to 7 takes
            // characters 4 to 5 of the first, then 1 to 2 of the second. After the first piece,
            // each story is read from its character 1.
            const std::int32_t premier = commence ? 1 : a - s;
            const bool dernier = finElement >= fin;
            const UniChaine morceau = LisTexteElement(b, premier, dernier ? fin - s : b.maLongueur);
            texte = texte + morceau;
            commence = true;
            if (dernier) break;
        }
        s = finElement;
    }
}

void TexteurQuark::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DelaiAEProlonge delai(kDelaiHote);
    texte = UniChaine();
    LisTexteHote(debut, fin, texte);
    ConvertisTexteLu(texte);
}

std::size_t TexteurQuark::DonneNombrePieces() const
{
    return mesArticles.size();
}

std::int32_t TexteurQuark::DonneLongueurPiece(std::size_t i) const
{
    // The index is not checked; it must be below DonneNombrePieces.
    return mesArticles[i].maLongueur;
}

bool TexteurQuark::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu)
{
    DelaiAEProlonge delai(kDelaiHote);
    UniChaine lu;
    // Reads the host's present text, not the snapshot, so a passage edited since then no longer
    // matches. A failed reading leaves lu empty, which differs from any text expected.
    LisTexteHote(debut, fin, lu);
    ConvertisEspacesLus(lu);
    return lu == attendu;
}

// ---- Writing and selecting

bool TexteurQuark::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t reference,
                                      std::int32_t /*delta*/, const UniChaine& texte, bool /*sansSelection*/)
{
    DelaiAEProlonge delai(kDelaiHote);
    std::int32_t d = debut, f = fin, r = reference;
    UniChaine t = texte;
    // Works on copies; the write below uses the bounds and text as they stand after this call.
    LisTexteIntervalle(d, f, r, t);
    ConvertisEspacesEcrits(t);
    const std::int32_t a = d + 1;
    if (!jeTravaillePourCorrecteur || jeCorrigeLaSelection) {
        if (maSelection.Type() == plat::typeNull) return false;
        UtilAE::MetsTexteIntervalle(monAdresse, maSelection, a, f, t);
        return true;
    }
    std::int32_t s = 0;
    const BoiteQuark* trouve = TrouveElement(a, s);
    if (trouve == nullptr) return false;
    // TrouveElement is const, so its pointer is turned back into an index to reach the element
    // whose length must change.
    BoiteQuark& b = mesArticles[static_cast<std::size_t>(trouve - mesArticles.data())];
    // The part of the range beyond the story's end is not written.
    const std::int32_t fint = std::min(b.maLongueur, f - s);
    UtilAE::MetsTexteIntervalle(monAdresse, SpecArticle(b), a - s, fint, t);
    // Keeps the later stories' positions right without a new reading. In a story of 10 starting at
    // 5, replacing flat 7 to 10 writes characters 3 to 5; a text of 4 makes the length 10 + 4 - 3
    // = 11. For an insertion the old count is 0.
    b.maLongueur += t.Longueur() - std::max(0, fint - (a - s) + 1);
    return true;
}

void TexteurQuark::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference)
{
    DelaiAEProlonge delai(kDelaiHote);
    // At the end of a box the start steps back one character. With a first story of 5, a caret at
    // 5 would give a = 6, in the next story; stepping back gives a = 5, in the right one.
    const std::int32_t s0 = EstEnFinDeBoite(debut, fin, reference) ? debut - 1 : debut;
    monDebutSelection = s0;
    maFinSelection = fin;
    const std::int32_t a = s0 + 1;
    if (!jeTravaillePourCorrecteur || jeCorrigeLaSelection) {
        if (maSelection.Type() != plat::typeNull) UtilAE::SelectionneIntervalle(monAdresse, maSelection, a, fin);
    } else {
        std::int32_t s = 0;
        const BoiteQuark* b = TrouveElement(a, s);
        if (b != nullptr)
            UtilAE::SelectionneIntervalle(monAdresse, SpecArticle(*b), a - s, std::min(b->maLongueur, fin - s));
    }
    UtilAE::RendsVisibleSelection(monAdresse);
}

bool TexteurQuark::DocEstMort()
{
    DelaiAEProlonge delai(kDelaiHote);
    // The document counts as dead when the host does not accept a simple event aimed at it.
    return !UtilAE::EnvoieEvenementSimple(monAdresse, monDocument, C("mvis"), C("misc"));
}
