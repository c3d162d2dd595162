// A fake word processor, for the tests of its connector in another process.
// Its bundle carries the word processor's signature.
//
// It holds documents (a name, a UTF-16 text whose characters may be hidden,
// paragraphs cut at carriage returns, fields with a code range and a result
// range, marks, document variables) and one selection, and answers the
// object model its connector uses: documents by index, name and count with
// their name and their range 'wTxR'; ranges as specifiers of its own
// (class 'wPlg', form 'wpos', a record of the bounds 'debu' and 'fin ')
// with their bounds 'wSCx' and '1656', their text 1650 (hidden characters
// left out unless the view setting 3492 is on; with 3490 on, character 5
// stands at each mark), their font's hidden flag 2525, their fields (w170,
// every element), marks (w158: 2342, 2349) and revisions (w219, their
// kind 3117; a range that meets none answers one inserted text over
// itself); the selection 'sele' (its 2903, 2905, 1650 and 'wTxR'); the view
// settings of w254 (2385, 3490, 3492) reached through 1004 and 1568, and
// the document's 1414; the application's 'vers', 1026 and 1003/1328. It
// answers the commands 1430, wMsR, wMeR, 1737, wSrn, slct, wACT and actv,
// and the command call ('WCMI'/'CAPI') for the command numbers its agent
// sends, running the four template macros itself.
//
// Its test events (class 'Test'): 'docu' replaces the documents by one
// (name 'pnam', text 'text', hidden marks 'masq': a string as long as the
// text where 'h' marks a hidden character); 'chmp' adds a field (code
// range 'debu'-'fin ', result range 'resd'-'resf', type 'type', in the
// story 'hist': the main text or a note story, where with 'chre' it reads
// as its result and its end mark); 'marq'
// adds a mark at 'posi'; 'tabl' sets the count of tables; 'vari' sets a
// variable ('pnam', 'valu'); 'fenn' sets the window name the command
// -32709 answers; 'vers' sets the version text; 'occu' makes the next n
// command calls (of number 'CMDN' when given) answer busy (5000); 'nrar'
// leaves the result record out of the next reply; 'long' makes the next n text reads
// answer 5025; 'chfa' makes the field lists fail; 'insr' inserts a text
// at 'posi' (the host text moves); 'text' answers document 1's whole text;
// 'lect' answers a document variable; 'cpte' how many events of class
// 'evcl' and ID 'evid' it got; 'cptc' how many command calls of number
// 'CMDN'; 'sele' the selection's bounds ('debu', 'fin '); 'dapp' the
// last command call's parameters as a record; 'acrt' makes the next
// command call's reply give one argument record fewer. 'requ' makes it
// ask for a tool as its macros do: once the test event is answered, it
// sends the request 'TexQ' 'evid' to the process 'pid ' with the active
// document's name as 'titr' and the host version 'Vers', and waits for
// the reply while it goes on serving events.
//
// Stories: the main text (1), the footnotes (2: 'note' adds one at main
// position 'posi', its text 'text' after the others with a carriage return
// after each; the endnotes 3 likewise, 'hist' 3) and text frames (5: 'cadr' adds a shape 'pnam' anchored at
// an empty range at 'posi' with the frame text 'text'); ranges carry their
// story ('hist', 'cadr') and answer it as 1545, the selection too ('regl'
// 'shis', 'scad'). 'sect' adds a section break at 'posi' ('prot': the
// section it ends is protected); the document's sections 'w130' (1905,
// 1903, 'wTxR'), shapes 'pShp' ('pnam', 'w252' with 3349 and 'w122',
// '3310'), footnotes 'w156' ('pidx', 'wTxR', '2342'), form fields 'w177'
// ('form': its result over main positions, 2563, 2580, 'wTxR'); 'prot'
// protects a section; 'elem' adds an element 'o112', 'w198', 'w184' or a
// revision 'w219' (its kind 'type': 2 deleted text, kept in the text and
// read; in the story 'hist', the main text or a note story) over a range
// of its story; 'entt' sets a header or footer story
// (6 to 11), which the selection's 2944 gives while it is in it. 'chre' makes
// fields read as their result (their marks and code take positions but
// no text; a range created inside one starts at it); a field's own range
// runs from its begin mark to its end mark. A stored character 7 reads as
// a cell end ("\r" and 7) when the document has tables. The view settings
// 3450 and 3421, like 3492, show hidden text. 'sWRD'/'1874' finds from
// the selection: the next hidden run when the find's font asks for 2525
// with format on, else the search text; 'text' answers a story's text
// ('hist', 'cadr'). 'rvsl' makes a selection made whole that ends at or
// inside a deleted text of the main text take that text to its end. A symbol font's arrow, stored as U+F0E8, takes one
// position of the main text and reads as "==>"; a U+E000 there takes a
// position and reads as nothing (the marks around an element 'w198').
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/LectureDescripteurs.h"

using namespace plat;

namespace {

constexpr OSErr errAENoSuchObject = -1728;

using hote_factice::Code;
using hote_factice::Entier;
using hote_factice::Texte;

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

struct Champ {
    long codeDebut, codeFin, resDebut, resFin;
    int type;
    // Its story: the main text (1) or a note story (2, 3).
    int histoire = 1;
};

// A footnote: its reference in the main text and its text's range in the
// footnote story (the notes follow each other there, a carriage return
// after each).
struct Note {
    long reference = 0;
    long debut = 0, fin = 0;
};

// A shape with a text frame, anchored at an empty range of the main text.
struct Cadre {
    std::string nom;
    long ancre = 0;
    std::u16string texte;
};

// A form field: its result text stands in the main text at [debut, fin),
// between a begin mark at debut - 1 and an end mark at fin.
struct Formulaire {
    long debut = 0, fin = 0;
    int type = 70;
};

struct Document {
    std::string nom;
    std::vector<Formulaire> formulaires;
    // Elements of the main text by class ('o112', 'w198', 'w184'): their
    // ranges.
    std::map<OSType, std::vector<std::pair<long, long>>> elements;
    // The kind of each revision (the elements 'w219'): 1 inserted text,
    // 2 deleted text, which stays in the text and is read while shown.
    std::vector<int> typesRevisions;
    // The story each revision stands in (the main text or a note story).
    std::vector<int> histoiresRevisions;
    std::u16string texte;
    std::vector<bool> masque;
    std::vector<Champ> champs;
    std::u16string notes, notesFin;
    // The header and footer stories by story type (6 to 11).
    std::map<int, std::u16string> enTetes;
    std::vector<Note> lesNotes, lesNotesFin;
    std::vector<Cadre> cadres;
    // The main text's section breaks (a section ends at each) and which
    // sections are protected for forms (by index from 0).
    std::vector<long> coupures;
    std::vector<bool> protegees;
    std::vector<long> marques;
    std::map<size_t, long> porteesMarques;
    int tableaux = 0;
    long v1414 = 0;
    bool v1410 = false;
    int protection = 0;
    // The subdocuments, true for a locked one.
    std::vector<bool> sousDocuments;
};

std::vector<Document> gDocs;
std::map<std::string, std::string> gVariables;
int gSelDoc = 0;
long gSelDebut = 0, gSelFin = 0;
// The story of the selection: 1 main, 2 footnotes, 5 a frame (gSelCadre).
int gSelHist = 1, gSelCadre = 0;
// The find object: its font's hidden attribute asked for, and where the
// last match ended (-1 after 'wClf').
bool gRechercheMasque = false;
long gFinTrouve = -1;
std::string gNomFenetre;
std::string gVersion = "11.0";
long gVue2385 = 1;
bool gVue3490 = false, gVue3492 = false;
long gVue3450 = 0, gVue3421 = 0, gVue3423 = 0;
uint32_t gVue3468 = 0x025B0000;
// The active window's state (1 normal, 2 minimised).
long gEtatFenetre = 1;
long gMiseAJour = 1;
int gOccupe = 0, gTropLong = 0;
int gNumeroOccupe = 0;  // 0: every command is busy
bool gSansResultat = false;
// The last command call received, as it came; a reply one item short.
DescripteurAE gDernierAppel;
bool gArgumentsCourts = false;
bool gChampsEnEchec = false;
// Fields read as their result only (their marks and code take positions
// but no text), as the host shows them when their codes are not shown.
bool gChampsResultat = false;
// A selection made whole ('slct') that ends at or inside a deleted text
// of the main text is widened over it.
bool gSelectionElargie = false;
// A fault of the answers ('faux'): 1 frame anchors with their end before
// their start, 2 story types outside 1 to 11, 3 footnote text ranges
// with their start after their end, 4 the selection's text refused.
int gFaute = 0;
std::map<std::pair<OSType, OSType>, int> gComptes;
std::map<int, int> gCommandes;

// Mac OS Roman bytes of a text (what it cannot hold becomes '?').
std::string Roman(const std::u16string& t)
{
    std::string r;
    for (char16_t c : t) {
        DescripteurAE d;
        if (CoercionsAE::DescDeTexte(std::u16string(1, c), typeChar, d) && d.Donnees().size() == 1)
            r += static_cast<char>(d.Donnees()[0]);
        else
            r += '?';
    }
    return r;
}

std::u16string DeRoman(const std::string& s)
{
    std::u16string t;
    DescripteurAE d = DescripteurAE::Texte(typeChar, s);
    CoercionsAE::TexteUtf16(d, t);
    return t;
}

const DescripteurAE& Champ_(const DescripteurAE& e, OSType cle)
{
    const DescripteurAE* d = e.Parametre(cle);
    if (d == nullptr) throw errAENoSuchObject;
    return *d;
}

// ---- What a specifier designates

struct Objet {
    enum Genre {
        Application,
        Document,
        Fenetre,
        Plage,
        Selection,
        Champ,
        Marque,
        Lisible,
        SousDocument,
        Section,
        Forme,
        CadreTexte,
        NoteBas,
        Recherche,
        ChampFormulaire,
        Element,
        EnTete,
        Propriete
    } genre = Application;
    int doc = 0;
    int histoire = 1, cadre = 0;  // of a range
    long debut = 0, fin = 0;      // host positions, [debut, fin)
    int index = 0;                // of a field or a mark
    OSType propriete = 0;
    std::vector<Objet> parent;
};

Document& Doc(int i)
{
    if (i < 0 || i >= static_cast<int>(gDocs.size())) throw errAENoSuchObject;
    return gDocs[static_cast<size_t>(i)];
}

DescripteurAE SpecDocument(int doc)
{
    return DesignateursAE::CreeSpecObjet(C("docu"), DescripteurAE(), formAbsolutePosition,
                                         DescripteurAE::Entier32(doc + 1));
}

DescripteurAE SpecPlage(int doc, long debut, long fin, int histoire = 1, int cadre = 0)
{
    DescripteurAE cle = DescripteurAE::Enregistrement();
    cle.MetsParametre(C("debu"), DescripteurAE::Entier32(static_cast<int32_t>(debut)));
    cle.MetsParametre(C("fin "), DescripteurAE::Entier32(static_cast<int32_t>(fin)));
    if (histoire != 1) {
        cle.MetsParametre(C("hist"), DescripteurAE::Entier32(histoire));
        cle.MetsParametre(C("cadr"), DescripteurAE::Entier32(cadre));
    }
    return DesignateursAE::CreeSpecObjet(C("wPlg"), SpecDocument(doc), C("wpos"), cle);
}

DescripteurAE SpecPlage(const Objet& p)
{
    return SpecPlage(p.doc, p.debut, p.fin, p.histoire, p.cadre);
}

// The text of a story.
std::u16string& TexteHistoire(Document& d, int histoire, int cadre)
{
    if (histoire == 1) return d.texte;
    if (histoire == 2) return d.notes;
    if (histoire == 3) return d.notesFin;
    if (histoire >= 6 && histoire <= 11) {
        auto it = d.enTetes.find(histoire);
        if (it != d.enTetes.end()) return it->second;
    }
    if (histoire == 5 && cadre >= 0 && cadre < static_cast<int>(d.cadres.size()))
        return d.cadres[static_cast<size_t>(cadre)].texte;
    throw errAENoSuchObject;
}

// The sections of the main text as [debut, fin) ranges.
std::vector<std::pair<long, long>> Sections(const Document& d)
{
    std::vector<std::pair<long, long>> r;
    long a = 0;
    for (long c : d.coupures) {
        if (c > a && c < static_cast<long>(d.texte.size())) {
            r.emplace_back(a, c);
            a = c;
        }
    }
    r.emplace_back(a, static_cast<long>(d.texte.size()));
    return r;
}

// The index (from 0) of the section holding a main position.
int SectionDe(const Document& d, long p)
{
    auto s = Sections(d);
    for (size_t i = 0; i < s.size(); ++i) {
        if (p < s[i].second) return static_cast<int>(i);
    }
    return static_cast<int>(s.size()) - 1;
}

Objet PlageDe(const Objet& o)
{
    Objet p;
    p.genre = Objet::Plage;
    p.doc = o.doc;
    switch (o.genre) {
        case Objet::Document:
            p.debut = 0;
            p.fin = static_cast<long>(Doc(o.doc).texte.size());
            return p;
        case Objet::Plage: return o;
        case Objet::Selection:
            p.doc = gSelDoc;
            p.debut = gSelDebut;
            p.fin = gSelFin;
            p.histoire = gSelHist;
            p.cadre = gSelCadre;
            return p;
        case Objet::Section: {
            auto s = Sections(Doc(o.doc)).at(static_cast<size_t>(o.index));
            p.debut = s.first;
            p.fin = s.second;
            return p;
        }
        case Objet::NoteBas: {
            const Document& d = Doc(o.doc);
            const Note& n = (o.histoire == 3 ? d.lesNotesFin : d.lesNotes).at(static_cast<size_t>(o.index));
            p.debut = n.debut;
            p.fin = n.fin;
            if (gFaute == 3) p.debut = n.fin + 4;
            p.histoire = o.histoire == 3 ? 3 : 2;
            return p;
        }
        case Objet::Champ: {
            const ::Champ& c = Doc(o.doc).champs.at(static_cast<size_t>(o.index));
            p.debut = c.codeDebut - 1;
            p.fin = c.resFin + 1;
            p.histoire = c.histoire;
            return p;
        }
        case Objet::EnTete:
            p.histoire = o.histoire;
            p.debut = 0;
            p.fin = static_cast<long>(TexteHistoire(Doc(o.doc), o.histoire, 0).size());
            return p;
        case Objet::Element: {
            const Document& d = Doc(o.doc);
            const auto& e = d.elements.at(o.propriete).at(static_cast<size_t>(o.index));
            p.debut = e.first;
            p.fin = e.second;
            if (o.propriete == C("w219")) p.histoire = d.histoiresRevisions.at(static_cast<size_t>(o.index));
            return p;
        }
        case Objet::ChampFormulaire: {
            const Formulaire& f = Doc(o.doc).formulaires.at(static_cast<size_t>(o.index));
            p.debut = f.debut - 1;
            p.fin = f.fin + 1;
            return p;
        }
        case Objet::CadreTexte:
            p.debut = 0;
            p.fin = static_cast<long>(Doc(o.doc).cadres.at(static_cast<size_t>(o.index)).texte.size());
            p.histoire = 5;
            p.cadre = o.index;
            return p;
        default: throw errAENoSuchObject;
    }
}

int Position(const DescripteurAE& cle, OSType forme, int n, const std::vector<std::string>* noms)
{
    if (forme == formName && noms != nullptr) {
        std::u16string t = Texte(cle);
        std::string nom = Roman(t);
        for (int i = 0; i < n; ++i) {
            if ((*noms)[static_cast<size_t>(i)] == nom) return i;
        }
        throw errAENoSuchObject;
    }
    if (cle.Type() == typeAbsoluteOrdinal) {
        if (n == 0) throw errAENoSuchObject;
        return 0;
    }
    long i = Entier(cle);
    if (i < 1 || i > n) throw errAENoSuchObject;
    return static_cast<int>(i - 1);
}

// The paragraphs of [debut, fin): runs ended by a carriage return.
std::vector<std::pair<long, long>> Paragraphes(const std::u16string& texte, long debut, long fin)
{
    std::vector<std::pair<long, long>> p;
    long a = debut;
    for (long i = debut; i < fin; ++i) {
        if (texte[static_cast<size_t>(i)] == u'\r') {
            p.emplace_back(a, i + 1);
            a = i + 1;
        }
    }
    if (a < fin) p.emplace_back(a, fin);
    return p;
}

std::vector<int> ChampsDans(const Document& d, long debut, long fin, int histoire = 1)
{
    std::vector<int> r;
    for (size_t i = 0; i < d.champs.size(); ++i) {
        if (d.champs[i].histoire != histoire) continue;
        // Reading their results only, a field lies in a range when its
        // begin mark does (its code range holds the fields nested in it).
        const long debutChamp = gChampsResultat ? d.champs[i].codeDebut - 1 : d.champs[i].codeDebut;
        if (debutChamp >= debut && debutChamp < fin) r.push_back(static_cast<int>(i));
    }
    return r;
}

std::vector<int> MarquesDans(const Document& d, long debut, long fin)
{
    std::vector<int> r;
    for (size_t i = 0; i < d.marques.size(); ++i) {
        if (d.marques[i] >= debut && d.marques[i] <= fin) r.push_back(static_cast<int>(i));
    }
    return r;
}

// The revisions of a range's story that meet it.
std::vector<int> RevisionsDans(const Document& d, const Objet& plage)
{
    std::vector<int> r;
    auto it = d.elements.find(C("w219"));
    if (it == d.elements.end()) return r;
    for (size_t i = 0; i < it->second.size(); ++i) {
        const auto [a, b] = it->second[i];
        if (d.histoiresRevisions.at(i) == plage.histoire && a < plage.fin && b > plage.debut)
            r.push_back(static_cast<int>(i));
    }
    return r;
}

Objet Resous(const DescripteurAE& spec)
{
    if (spec.Type() == typeNull) return Objet{};
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    OSType want = Code(Champ_(spec, keyAEDesiredClass));
    OSType forme = Code(Champ_(spec, keyAEKeyForm));
    const DescripteurAE& cle = Champ_(spec, keyAEKeyData);
    Objet conteneur = Resous(Champ_(spec, keyAEContainer));
    if (forme == formPropertyID) {
        OSType prop = Code(cle);
        if (prop == C("sele") && (conteneur.genre == Objet::Application || conteneur.genre == Objet::Document)) {
            Objet s;
            s.genre = Objet::Selection;
            s.doc = gSelDoc;
            return s;
        }
        if (prop == C("1003") && conteneur.genre == Objet::Application) {
            // The active document.
            Objet d;
            d.genre = Objet::Document;
            d.doc = gSelDoc;
            Doc(d.doc);
            return d;
        }
        if (prop == C("wTxR") && (conteneur.genre == Objet::Document || conteneur.genre == Objet::Plage ||
                                  conteneur.genre == Objet::Selection || conteneur.genre == Objet::Section ||
                                  conteneur.genre == Objet::NoteBas || conteneur.genre == Objet::ChampFormulaire ||
                                  conteneur.genre == Objet::EnTete))
            return PlageDe(conteneur);
        if (conteneur.genre == Objet::Forme && prop == C("w252")) {
            Objet o = conteneur;
            o.genre = Objet::CadreTexte;
            return o;
        }
        if (conteneur.genre == Objet::CadreTexte && prop == C("w122")) return PlageDe(conteneur);
        if (conteneur.genre == Objet::Forme && prop == C("3310")) {
            Objet p;
            p.genre = Objet::Plage;
            p.doc = conteneur.doc;
            p.debut = p.fin = Doc(conteneur.doc).cadres.at(static_cast<size_t>(conteneur.index)).ancre;
            if (gFaute == 1) p.debut += 7;
            return p;
        }
        if (conteneur.genre == Objet::NoteBas && prop == C("2342")) {
            Objet p;
            p.genre = Objet::Plage;
            p.doc = conteneur.doc;
            const Document& d = Doc(conteneur.doc);
            p.debut = p.fin = (conteneur.histoire == 3 ? d.lesNotesFin : d.lesNotes)
                                  .at(static_cast<size_t>(conteneur.index))
                                  .reference;
            return p;
        }
        if (prop == C("2944") && conteneur.genre == Objet::Selection) {
            // The header or footer the selection is in.
            if (gSelHist < 6 || gSelHist > 11) throw errAENoSuchObject;
            Objet o;
            o.genre = Objet::EnTete;
            o.doc = gSelDoc;
            o.histoire = gSelHist;
            return o;
        }
        if (prop == C("1717") && (conteneur.genre == Objet::Selection || conteneur.genre == Objet::Plage)) {
            Objet o;
            o.genre = Objet::Recherche;
            o.doc = conteneur.doc;
            return o;
        }
        if (conteneur.genre == Objet::Champ) {
            const ::Champ& c = Doc(conteneur.doc).champs.at(static_cast<size_t>(conteneur.index));
            if (prop == C("2469") || prop == C("2475")) {
                Objet p;
                p.genre = Objet::Plage;
                p.doc = conteneur.doc;
                p.debut = prop == C("2469") ? c.codeDebut : c.resDebut;
                p.fin = prop == C("2469") ? c.codeFin : c.resFin;
                p.histoire = c.histoire;
                return p;
            }
        }
        if (conteneur.genre == Objet::Marque && (prop == C("2342") || prop == C("2349"))) {
            Objet p;
            p.genre = Objet::Plage;
            p.doc = conteneur.doc;
            const Document& d = Doc(conteneur.doc);
            p.debut = d.marques.at(static_cast<size_t>(conteneur.index));
            p.fin = p.debut;
            auto portee = d.porteesMarques.find(static_cast<size_t>(conteneur.index));
            if (prop == C("2342") && portee != d.porteesMarques.end()) p.fin += portee->second;
            return p;
        }
        Objet p;
        p.genre = Objet::Propriete;
        p.propriete = prop;
        p.parent.push_back(conteneur);
        return p;
    }
    std::vector<std::string> noms;
    for (const Document& d : gDocs) noms.push_back(d.nom);
    if (want == C("docu") || want == C("cwin")) {
        if (conteneur.genre != Objet::Application) throw errAENoSuchObject;
        Objet o;
        o.genre = want == C("docu") ? Objet::Document : Objet::Fenetre;
        o.doc = Position(cle, forme, static_cast<int>(gDocs.size()), &noms);
        return o;
    }
    if (want == C("wPlg") && forme == C("wpos")) {
        if (conteneur.genre != Objet::Document) throw errAENoSuchObject;
        Objet p;
        p.genre = Objet::Plage;
        p.doc = conteneur.doc;
        p.debut = Entier(Champ_(cle, C("debu")));
        p.fin = Entier(Champ_(cle, C("fin ")));
        if (const DescripteurAE* h = cle.Parametre(C("hist"))) p.histoire = static_cast<int>(Entier(*h));
        if (const DescripteurAE* c = cle.Parametre(C("cadr"))) p.cadre = static_cast<int>(Entier(*c));
        long n = static_cast<long>(TexteHistoire(Doc(p.doc), p.histoire, p.cadre).size());
        if (p.debut < 0 || p.fin > n || p.fin < p.debut) throw errAENoSuchObject;
        return p;
    }
    if (want == C("w227") && conteneur.genre == Objet::Document) {
        Objet o;
        o.genre = Objet::SousDocument;
        o.doc = conteneur.doc;
        o.index = Position(cle, forme, static_cast<int>(Doc(o.doc).sousDocuments.size()), nullptr);
        return o;
    }
    if (conteneur.genre == Objet::Document &&
        (want == C("pShp") || want == C("w156") || want == C("w157") || want == C("w130") || want == C("w177"))) {
        const Document& d = Doc(conteneur.doc);
        Objet o;
        o.doc = conteneur.doc;
        if (want == C("w177")) {
            o.genre = Objet::ChampFormulaire;
            o.index = Position(cle, forme, static_cast<int>(d.formulaires.size()), nullptr);
        } else if (want == C("pShp")) {
            std::vector<std::string> n;
            for (const Cadre& c : d.cadres) n.push_back(c.nom);
            o.genre = Objet::Forme;
            o.index = Position(cle, forme, static_cast<int>(n.size()), &n);
        } else if (want == C("w156") || want == C("w157")) {
            o.genre = Objet::NoteBas;
            o.histoire = want == C("w157") ? 3 : 2;
            o.index = Position(cle, forme, static_cast<int>((want == C("w157") ? d.lesNotesFin : d.lesNotes).size()),
                               nullptr);
        } else {
            o.genre = Objet::Section;
            o.index = Position(cle, forme, static_cast<int>(Sections(d).size()), nullptr);
        }
        return o;
    }
    Objet plage = PlageDe(conteneur);
    const Document& d = Doc(plage.doc);
    // The element of the class asked that the key picks among `dans`, the
    // indexes of the range's elements of that class.
    const auto element = [&](const std::vector<int>& dans) {
        Objet o;
        o.genre = Objet::Element;
        o.doc = plage.doc;
        o.propriete = want;
        o.index = dans.at(static_cast<size_t>(Position(cle, forme, static_cast<int>(dans.size()), nullptr)));
        return o;
    };
    if (want == C("w219") && conteneur.genre != Objet::Document) {
        const std::vector<int> dans = RevisionsDans(d, plage);
        if (dans.empty()) {
            // A main-text range that meets no revision answers one
            // inserted text over itself, what the older agent's readable
            // test takes; another story's, none.
            if (plage.histoire != 1) throw errAENoSuchObject;
            Position(cle, forme, 1, nullptr);
            Objet o = plage;
            o.genre = Objet::Lisible;
            return o;
        }
        return element(dans);
    }
    if (want == C("o112") || want == C("w198") || want == C("w184") || want == C("w219")) {
        // The elements of the class that meet the range (all of them for
        // the document).
        std::vector<int> dans;
        auto it = d.elements.find(want);
        if (it != d.elements.end() && plage.histoire == 1) {
            for (size_t i = 0; i < it->second.size(); ++i) {
                const auto [a, b] = it->second[i];
                if (conteneur.genre == Objet::Document || (a < plage.fin && b > plage.debut))
                    dans.push_back(static_cast<int>(i));
            }
        }
        return element(dans);
    }
    if (want == C("w130")) {
        // The sections a range spans; a note's range lies in the section
        // of its reference.
        long a = plage.debut, b = plage.fin;
        if (plage.histoire == 2 || plage.histoire == 3) {
            for (const Note& n : plage.histoire == 3 ? d.lesNotesFin : d.lesNotes) {
                if (plage.debut >= n.debut && plage.debut <= n.fin) a = b = n.reference;
            }
        } else if (plage.histoire >= 6 && plage.histoire <= 11) {
            // A header or footer: the first section's.
            a = b = 0;
        } else if (plage.histoire != 1) {
            throw errAENoSuchObject;
        }
        int premiere = SectionDe(d, a), derniere = SectionDe(d, b > a ? b - 1 : a);
        Objet o;
        o.genre = Objet::Section;
        o.doc = plage.doc;
        o.index = premiere + Position(cle, forme, derniere - premiere + 1, nullptr);
        return o;
    }
    if (want == C("cpar")) {
        auto p = Paragraphes(TexteHistoire(gDocs[static_cast<size_t>(plage.doc)], plage.histoire, plage.cadre),
                             plage.debut, plage.fin);
        int i = Position(cle, forme, static_cast<int>(p.size()), nullptr);
        plage.debut = p[static_cast<size_t>(i)].first;
        plage.fin = p[static_cast<size_t>(i)].second;
        return plage;
    }
    // Fields belong to the main text and the note stories, marks and the
    // readable test to the main text only.
    if (want == C("w170") && (plage.histoire == 1 || plage.histoire == 2 || plage.histoire == 3)) {
        auto c = ChampsDans(d, plage.debut, plage.fin, plage.histoire);
        Objet o;
        o.genre = Objet::Champ;
        o.doc = plage.doc;
        o.index = c.at(static_cast<size_t>(Position(cle, forme, static_cast<int>(c.size()), nullptr)));
        return o;
    }
    if (plage.histoire != 1) throw errAENoSuchObject;
    if (want == C("w158")) {
        auto m = MarquesDans(d, plage.debut, plage.fin);
        Objet o;
        o.genre = Objet::Marque;
        o.doc = plage.doc;
        o.index = m.at(static_cast<size_t>(Position(cle, forme, static_cast<int>(m.size()), nullptr)));
        return o;
    }
    throw errAENoSuchObject;
}

// A letter or an apostrophe, what the expansion to the word takes.
bool DuMot(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
           c == u'\'' || c == u'`' || c == 0x2019;
}

// The text of [debut, fin) as the current view shows it.
constexpr char16_t kFleche = 0xF0E8, kMarqueVide = 0xE000;

std::u16string Lecture(const Document& d, long debut, long fin)
{
    std::u16string r;
    for (long i = debut; i <= fin; ++i) {
        if (gVue3490) {
            for (long m : d.marques) {
                if (m == i) r += u'\x05';
            }
        }
        if (i == fin) break;
        if (d.masque[static_cast<size_t>(i)] && !gVue3492 && gVue3450 == 0 && gVue3421 == 0) continue;
        if (gChampsResultat) {
            bool marque = false;
            for (const Champ& c : d.champs)
                marque = marque || (c.histoire == 1 && ((i >= c.codeDebut - 1 && i < c.resDebut) || i == c.resFin));
            if (marque) continue;
        }
        const char16_t c = d.texte[static_cast<size_t>(i)];
        // A table's cell end (stored as character 7) reads as two.
        if (c == 7 && d.tableaux > 0) r += u'\r';
        // A mark that takes a position and gives no text (stored as
        // U+E000), as those around some elements 'w198'.
        if (c == kMarqueVide) continue;
        // A symbol font's arrow (stored as U+F0E8) reads as "==>".
        if (c == kFleche) {
            r += u"==>";
            continue;
        }
        r += c;
    }
    return r;
}

// The text of [debut, fin) of a story (only the main text hides).
std::u16string LectureHistoire(Document& d, int histoire, int cadre, long debut, long fin)
{
    if (histoire == 1) return Lecture(d, debut, fin);
    const std::u16string& t = TexteHistoire(d, histoire, cadre);
    if (debut < 0 || fin > static_cast<long>(t.size()) || fin < debut) throw errAENoSuchObject;
    if (!gChampsResultat) return t.substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut));
    // A note's field reads as its result and its end mark.
    std::u16string r;
    for (long i = debut; i < fin; ++i) {
        bool cache = false;
        for (const Champ& c : d.champs)
            cache = cache || (c.histoire == histoire && i >= c.codeDebut - 1 && i < c.resDebut);
        if (!cache) r += t[static_cast<size_t>(i)];
    }
    return r;
}

DescripteurAE Enum(uint32_t v)
{
    return DescripteurAE::Code(typeEnumerated, v);
}

DescripteurAE Utxt(const std::u16string& t)
{
    DescripteurAE d;
    CoercionsAE::DescDeTexte(t, typeUnicodeText, d);
    return d;
}

DescripteurAE Valeur(const Objet& o)
{
    if (o.genre != Objet::Propriete) throw errAENoSuchObject;
    const Objet& p = o.parent.at(0);
    const OSType prop = o.propriete;
    if (p.genre == Objet::Application) {
        if (prop == C("vers")) return DescripteurAE::Texte(typeChar, gVersion);
        if (prop == C("wAVr")) return Utxt(DeRoman(gVersion));
        if (prop == C("1026")) return DescripteurAE::Entier32(static_cast<int32_t>(gMiseAJour));
        if (prop == C("pnam")) return Utxt(u"traitement-texte");
    }
    if (p.genre == Objet::Propriete) {
        const Objet& pp = p.parent.at(0);
        if (p.propriete == C("1003") && pp.genre == Objet::Application && prop == C("1328")) return Enum(0x027A0000);
        if (p.propriete == C("w254")) {
            if (prop == C("2385")) return Enum(0x025A0000u + static_cast<uint32_t>(gVue2385));
            if (prop == C("3490")) return Enum(gVue3490 ? C("true") : C("fals"));
            if (prop == C("3492")) return Enum(gVue3492 ? C("true") : C("fals"));
            if (prop == C("3450")) return DescripteurAE::Entier32(static_cast<int32_t>(gVue3450));
            if (prop == C("3421")) return DescripteurAE::Entier32(static_cast<int32_t>(gVue3421));
            if (prop == C("3423")) return DescripteurAE::Entier32(static_cast<int32_t>(gVue3423));
            if (prop == C("3468")) return Enum(gVue3468);
        }
        if (p.propriete == C("1004") && prop == C("1082"))
            return Enum(0x02560000u + static_cast<uint32_t>(gEtatFenetre));
        if (p.propriete == C("wFnO") && prop == C("2525")) {
            Objet r = PlageDe(pp);
            const Document& d = Doc(r.doc);
            bool tous = r.fin > r.debut;
            for (long i = r.debut; i < r.fin; ++i) tous = tous && d.masque[static_cast<size_t>(i)];
            return DescripteurAE::Booleen(tous);
        }
    }
    if (p.genre == Objet::Document || p.genre == Objet::Fenetre) {
        if (prop == C("pnam")) return Utxt(DeRoman(Doc(p.doc).nom));
        if (prop == C("1414")) return DescripteurAE::Entier32(static_cast<int32_t>(Doc(p.doc).v1414));
        if (prop == C("1410")) return DescripteurAE::Booleen(Doc(p.doc).v1410);
        if (prop == C("1328")) return Enum(0x027A0000u + static_cast<uint32_t>(Doc(p.doc).protection));
    }
    if (p.genre == Objet::Section) {
        const Document& d = Doc(p.doc);
        if (prop == C("1905")) return DescripteurAE::Entier32(p.index + 1);
        if (prop == C("1903"))
            return DescripteurAE::Booleen(static_cast<size_t>(p.index) < d.protegees.size() &&
                                          d.protegees[static_cast<size_t>(p.index)]);
    }
    if (p.genre == Objet::Forme && prop == C("pnam"))
        return Utxt(DeRoman(Doc(p.doc).cadres.at(static_cast<size_t>(p.index)).nom));
    if (p.genre == Objet::CadreTexte && prop == C("3349"))
        return DescripteurAE::Booleen(!Doc(p.doc).cadres.at(static_cast<size_t>(p.index)).texte.empty());
    if (p.genre == Objet::NoteBas && prop == C("pidx")) return DescripteurAE::Entier32(p.index + 1);
    if (p.genre == Objet::ChampFormulaire) {
        const Formulaire& f = Doc(p.doc).formulaires.at(static_cast<size_t>(p.index));
        if (prop == C("2563")) return Enum(0x02470000u + static_cast<uint32_t>(f.type));
        if (prop == C("2580")) return Utxt(Lecture(Doc(p.doc), f.debut, f.fin));
    }
    if (p.genre == Objet::SousDocument && prop == C("2444"))
        return DescripteurAE::Booleen(Doc(p.doc).sousDocuments.at(static_cast<size_t>(p.index)));
    if (p.genre == Objet::Plage || p.genre == Objet::Selection || p.genre == Objet::Document ||
        p.genre == Objet::Element) {
        Objet r = PlageDe(p);
        if (prop == C("wSCx") || prop == C("2903")) return DescripteurAE::Entier32(static_cast<int32_t>(r.debut));
        if (prop == C("1656") || prop == C("2905")) return DescripteurAE::Entier32(static_cast<int32_t>(r.fin));
        if (prop == C("1697")) return DescripteurAE::Entier32(static_cast<int32_t>(r.fin - r.debut));
        // Fault 4: the host fails to give the selection's text.
        if (prop == C("1650") && gFaute == 4 && p.genre == Objet::Selection) throw errAENoSuchObject;
        if (prop == C("1650")) return Utxt(LectureHistoire(Doc(r.doc), r.histoire, r.cadre, r.debut, r.fin));
        if (prop == C("1545")) return Enum(0x02300000u + static_cast<uint32_t>(gFaute == 2 ? 15 : r.histoire));
    }
    if (p.genre == Objet::Champ) {
        const Champ& c = Doc(p.doc).champs.at(static_cast<size_t>(p.index));
        if (prop == C("wFtP")) return Enum(0x02470000u + static_cast<uint32_t>(c.type));
        if (prop == C("2474")) return Enum(0x024B0001);
        if (prop == C("2482")) return DescripteurAE::Booleen(false);
    }
    if (p.genre == Objet::Lisible && prop == C("3117")) return Enum(0x02680001);
    if (p.genre == Objet::Element && p.propriete == C("w219") && prop == C("3117"))
        return Enum(0x02680000u + static_cast<uint32_t>(Doc(p.doc).typesRevisions.at(static_cast<size_t>(p.index))));
    throw errAENoSuchObject;
}

// The elements of a story after `fin` move by `ecart` (those that end
// after it grow); the revisions stand in their own story, the other
// elements in the main text.
void DecaleElements(Document& d, int histoire, long fin, long ecart)
{
    for (auto& [classe, liste] : d.elements) {
        for (size_t i = 0; i < liste.size(); ++i) {
            const int h = classe == C("w219") ? d.histoiresRevisions.at(i) : 1;
            if (h != histoire) continue;
            auto& [a, b] = liste[i];
            if (a >= fin) {
                a += ecart;
                b += ecart;
            } else if (b >= fin) {
                b += ecart;
            }
        }
    }
}

// Replaces [debut, fin) of a story; what lies after it in that story
// moves (marks, fields, frame anchors, note references and section breaks
// of the main text; the later notes of the footnote story).
void Remplace(int doc, long debut, long fin, const std::u16string& par, int histoire = 1, int cadre = 0)
{
    Document& d = Doc(doc);
    std::u16string& t = TexteHistoire(d, histoire, cadre);
    if (debut < 0 || fin > static_cast<long>(t.size()) || fin < debut) throw errAENoSuchObject;
    long ecart = static_cast<long>(par.size()) - (fin - debut);
    t.replace(static_cast<size_t>(debut), static_cast<size_t>(fin - debut), par);
    if (histoire == 1) {
        d.masque.erase(d.masque.begin() + debut, d.masque.begin() + fin);
        d.masque.insert(d.masque.begin() + debut, par.size(), false);
        for (long& m : d.marques) {
            if (m >= fin) m += ecart;
        }
        for (::Champ& c : d.champs) {
            if (c.histoire == 1 && c.codeDebut >= fin) {
                c.codeDebut += ecart;
                c.codeFin += ecart;
                c.resDebut += ecart;
                c.resFin += ecart;
            }
        }
        for (Cadre& c : d.cadres) {
            if (c.ancre >= fin && c.ancre > debut) c.ancre += ecart;
        }
        for (Note& n : d.lesNotes) {
            if (n.reference >= fin && n.reference > debut) n.reference += ecart;
        }
        for (long& c : d.coupures) {
            if (c >= fin) c += ecart;
        }
        DecaleElements(d, 1, fin, ecart);
        for (Formulaire& f : d.formulaires) {
            if (f.debut > fin) {
                f.debut += ecart;
                f.fin += ecart;
            }
        }
    } else if (histoire == 2 || histoire == 3) {
        DecaleElements(d, histoire, fin, ecart);
        for (::Champ& c : d.champs) {
            if (c.histoire == histoire && c.codeDebut >= fin) {
                c.codeDebut += ecart;
                c.codeFin += ecart;
                c.resDebut += ecart;
                c.resFin += ecart;
            }
        }
        for (Note& n : histoire == 3 ? d.lesNotesFin : d.lesNotes) {
            if (n.debut >= fin && n.debut > debut) {
                n.debut += ecart;
                n.fin += ecart;
            } else if (n.fin >= fin) {
                n.fin += ecart;
            }
        }
    }
    gSelDoc = doc;
    gSelHist = histoire;
    gSelCadre = cadre;
    gSelDebut = debut;
    gSelFin = debut + static_cast<long>(par.size());
}

void MetsValeur(const Objet& o, const DescripteurAE& data)
{
    if (o.genre == Objet::Selection || o.genre == Objet::Plage) {
        Objet r = PlageDe(o);
        Remplace(r.doc, r.debut, r.fin, Texte(data), r.histoire, r.cadre);
        return;
    }
    if (o.genre != Objet::Propriete) throw errAENoSuchObject;
    const Objet& p = o.parent.at(0);
    const OSType prop = o.propriete;
    if (p.genre == Objet::Application && prop == C("1026")) {
        gMiseAJour = Entier(data);
        return;
    }
    if (p.genre == Objet::Propriete && p.propriete == C("w254")) {
        auto booleen = [&] {
            if (data.Type() == typeEnumerated) return Code(data) == C("true");
            return Entier(data) != 0;
        };
        if (prop == C("2385")) {
            gVue2385 = static_cast<long>(Code(data) & 0xFFFF);
            return;
        }
        if (prop == C("3490")) {
            gVue3490 = booleen();
            return;
        }
        if (prop == C("3492")) {
            gVue3492 = booleen();
            return;
        }
        if (prop == C("3450") || prop == C("3421") || prop == C("3423")) {
            long& v = prop == C("3450") ? gVue3450 : prop == C("3421") ? gVue3421 : gVue3423;
            v = Entier(data);
            return;
        }
        if (prop == C("3468")) {
            gVue3468 = Code(data);
            return;
        }
    }
    if (p.genre == Objet::Propriete && p.propriete == C("1004") && prop == C("1082")) {
        gEtatFenetre = static_cast<long>(Code(data) & 0xFFFF);
        return;
    }
    if (p.genre == Objet::ChampFormulaire && prop == C("2580")) {
        const Formulaire f = Doc(p.doc).formulaires.at(static_cast<size_t>(p.index));
        const long avant = static_cast<long>(Doc(p.doc).texte.size());
        Remplace(p.doc, f.debut, f.fin, Texte(data));
        Doc(p.doc).formulaires.at(static_cast<size_t>(p.index)).fin +=
            static_cast<long>(Doc(p.doc).texte.size()) - avant;
        return;
    }
    if (p.genre == Objet::Document && prop == C("1414")) {
        Doc(p.doc).v1414 = Entier(data);
        return;
    }
    if (p.genre == Objet::Propriete && p.propriete == C("wFnO") && prop == C("2525") &&
        p.parent.at(0).genre == Objet::Recherche) {
        gRechercheMasque = Entier(data) != 0;
        return;
    }
    if (p.genre == Objet::Recherche) {
        // Its text and format flag: the hidden attribute is what is
        // searched for.
        if (prop == C("1650") || prop == C("1864")) return;
    }
    if (p.genre == Objet::Selection) {
        long n = static_cast<long>(TexteHistoire(Doc(gSelDoc), gSelHist, gSelCadre).size());
        if (prop == C("2903")) {
            gSelDebut = std::min(std::max(0L, Entier(data)), n);
            if (gSelFin < gSelDebut) gSelFin = gSelDebut;
            return;
        }
        if (prop == C("2905")) {
            gSelFin = std::min(std::max(gSelDebut, Entier(data)), n);
            return;
        }
        if (prop == C("1650")) {
            Remplace(gSelDoc, gSelDebut, gSelFin, Texte(data), gSelHist, gSelCadre);
            return;
        }
    }
    if ((p.genre == Objet::Plage || p.genre == Objet::Document) && prop == C("1650")) {
        Objet r = PlageDe(p);
        Remplace(r.doc, r.debut, r.fin, Texte(data), r.histoire, r.cadre);
        return;
    }
    throw errAENoSuchObject;
}

// ---- The command call

// One entry of a call as its record carries it: the operand of 24 bytes
// (value, length, type and option bits, code, big-endian), a string's
// bytes, an array's dimensions and elements. A record that does not hold
// its operand makes the call fail.
struct Argument {
    int type = 0;
    bool tableau = false;
    long entier = 0;
    uint16_t longueur = 0;
    uint8_t octet11 = 0;
    uint16_t code = 0;
    std::string chaine;
    std::vector<std::string> chaines;
};

uint32_t GrosBoutiste(const std::vector<uint8_t>& o, size_t debut, int octets)
{
    uint32_t v = 0;
    for (int i = 0; i < octets; ++i) v = (v << 8) | o[debut + static_cast<size_t>(i)];
    return v;
}

Argument LisArgument(const DescripteurAE& a)
{
    const std::vector<uint8_t>& o = Champ_(a, C("WOPD")).Donnees();
    if (o.size() != 24) throw errAECoercionFail;
    Argument x;
    x.octet11 = o[11];
    x.type = o[11] & 0x0F;
    x.tableau = (o[11] & 0x10) != 0;
    x.longueur = static_cast<uint16_t>(GrosBoutiste(o, 8, 2));
    x.code = static_cast<uint16_t>(GrosBoutiste(o, 12, 2));
    if (x.type == 1) x.entier = static_cast<int16_t>(GrosBoutiste(o, 0, 2));
    if (x.type == 2) x.entier = static_cast<int32_t>(GrosBoutiste(o, 0, 4));
    if (x.tableau && x.type == 4) {
        const DescripteurAE& l = Champ_(a, C("ARST"));
        for (long i = 1; i <= l.Compte(); ++i)
            x.chaines.emplace_back(l.Item(i)->Donnees().begin(), l.Item(i)->Donnees().end());
    } else if (x.type == 4) {
        const DescripteurAE& v = Champ_(a, C("STR "));
        x.chaine.assign(v.Donnees().begin(), v.Donnees().end());
    }
    return x;
}

std::vector<Argument> Arguments(const DescripteurAE& e)
{
    std::vector<Argument> r;
    const DescripteurAE* liste = e.Parametre(C("ARGS"));
    if (liste == nullptr) return r;
    for (long i = 1; i <= liste->Compte(); ++i) r.push_back(LisArgument(*liste->Item(i)));
    return r;
}

// The record of a string given back: its operand with the string's length
// and the entry's bits and code, and its bytes.
DescripteurAE ChaineRendue(const std::string& chaine, uint8_t octet11, uint16_t code)
{
    std::vector<uint8_t> o(24, 0);
    uint16_t n = static_cast<uint16_t>(std::min<size_t>(chaine.size(), 0xFFFF));
    o[8] = static_cast<uint8_t>(n >> 8);
    o[9] = static_cast<uint8_t>(n);
    o[11] = octet11;
    o[12] = static_cast<uint8_t>(code >> 8);
    o[13] = static_cast<uint8_t>(code);
    DescripteurAE r = DescripteurAE::Enregistrement();
    r.MetsParametre(C("WOPD"), DescripteurAE(C("WOPR"), std::move(o)));
    r.MetsParametre(C("STR "), DescripteurAE(C("SZ  "), chaine.data(), n));
    return r;
}

std::string Variable(const std::string& nom)
{
    auto it = gVariables.find(nom);
    return it != gVariables.end() ? it->second : std::string();
}

std::string Nombre(long n)
{
    return std::to_string(n);
}

// Runs a macro of the template.
void Macro(const std::string& nom)
{
    const Document& d = Doc(gSelDoc);
    if (nom == "ElvorinSynchro") {
        gVariables["VarElvorinSynchro"] = Nombre(gSelDebut) + " " + Nombre(gSelFin) + " " +
                                          Nombre(static_cast<long>(d.texte.size())) + " 0 0 0 0 0 0 0";
    } else if (nom == "ElvorinDonneTexte") {
        long debut = 0, fin = 0;
        if (std::sscanf(Variable("VarBlocTexte").c_str(), "%ld %ld", &debut, &fin) == 2 && debut >= 0 &&
            fin <= static_cast<long>(d.texte.size()) && debut <= fin)
            gVariables["VarBlocTexte"] =
                Roman(d.texte.substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)));
    }
}

OSErr CommandeAppelee(const DescripteurAE& e, DescripteurAE& r)
{
    int numero = static_cast<int16_t>(Entier(Champ_(e, C("CMDN"))));
    gCommandes[numero]++;
    // Kept as a record of its parameters, which a reply can carry.
    gDernierAppel = DescripteurAE::Enregistrement();
    for (const auto& [cle, valeur] : e.Elements()) gDernierAppel.MetsParametre(cle, valeur);
    std::vector<Argument> a = Arguments(e);
    // The return entry: a string's buffer size travels as its length.
    const DescripteurAE* rarg = e.Parametre(C("RARG"));
    Argument retour = rarg != nullptr ? LisArgument(*rarg) : Argument();
    long taille = retour.longueur;
    int16_t code = 0;
    std::string chaine;
    bool avecChaine = false;
    auto arg = [&](size_t i) -> const Argument& {
        if (i >= a.size()) throw errAENoSuchObject;
        return a[i];
    };
    if (gOccupe > 0 && (gNumeroOccupe == 0 || gNumeroOccupe == numero)) {
        --gOccupe;
        code = 5000;
    } else {
        Document& d = Doc(gSelDoc);
        long n = static_cast<long>(d.texte.size());
        switch (numero) {
            case -32399:
                gSelDebut = std::min(std::max(0L, arg(0).entier), n);
                gSelFin = std::min(std::max(gSelDebut, arg(1).entier), n);
                break;
            case -32398: {
                long debut = std::min(std::max(0L, arg(0).entier), n);
                long fin = std::min(std::max(debut, arg(1).entier), n);
                chaine = Roman(d.texte.substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)));
                avecChaine = true;
                if (gTropLong > 0) {
                    --gTropLong;
                    code = 5025;
                }
                break;
            }
            case -32747:
                chaine =
                    Roman(d.texte.substr(static_cast<size_t>(gSelDebut), static_cast<size_t>(gSelFin - gSelDebut)));
                avecChaine = true;
                break;
            case -32750: Remplace(gSelDoc, gSelDebut, gSelFin, DeRoman(arg(0).chaine)); break;
            case -32435:
                chaine = Variable(arg(0).chaine);
                avecChaine = true;
                break;
            case -32436: gVariables[arg(0).chaine] = arg(1).chaine; break;
            case -32709:
                chaine = gNomFenetre;
                avecChaine = true;
                break;
            case -32670: {
                code = 1;
                for (const Document& x : gDocs) {
                    if (x.nom == arg(0).chaine) code = 0;
                }
                break;
            }
            case 215: Macro(arg(0).chaine); break;
            case 122:
            case 665: break;
            default: code = 1; break;
        }
    }
    DescripteurAE resultat = rarg != nullptr ? *rarg : DescripteurAE::Enregistrement();
    if (avecChaine) {
        resultat = ChaineRendue(chaine, retour.octet11, retour.code);
        if (code == 0 && static_cast<long>(chaine.size()) + 1 > taille) code = 5025;
    }
    if (gSansResultat) {
        gSansResultat = false;
        r.MetsParametre(keyErrorNumber, DescripteurAE::Entier16(code));
        return noErr;
    }
    if (rarg != nullptr) r.MetsParametre(C("RARG"), resultat);
    DescripteurAE args = e.Parametre(C("ARGS")) != nullptr ? *e.Parametre(C("ARGS")) : DescripteurAE::Liste();
    // The entries go back as they came, a string's length being that of
    // the bytes it gives back.
    for (auto& [cle, item] : args.Elements()) {
        (void)cle;
        const DescripteurAE* s = item.Parametre(C("STR "));
        const DescripteurAE* o = item.Parametre(C("WOPD"));
        if (s == nullptr || o == nullptr || o->Donnees().size() != 24) continue;
        std::vector<uint8_t> x = o->Donnees();
        x[8] = static_cast<uint8_t>(s->Donnees().size() >> 8);
        x[9] = static_cast<uint8_t>(s->Donnees().size());
        item.MetsParametre(C("WOPD"), DescripteurAE(C("WOPR"), std::move(x)));
    }
    // A reply one item short, when the test asks for it.
    if (gArgumentsCourts && args.Compte() > 0) {
        gArgumentsCourts = false;
        args.Elements().pop_back();
    }
    r.MetsParametre(C("ARGS"), args);
    r.MetsParametre(keyErrorNumber, DescripteurAE::Entier16(code));
    return noErr;
}

long Param(const DescripteurAE& e, const char* cle, long defaut = 0)
{
    const DescripteurAE* d = e.Parametre(C(cle));
    return d != nullptr ? Entier(*d) : defaut;
}

OSErr Essai(OSType id, const DescripteurAE& e, DescripteurAE& r)
{
    if (id == C("docu")) {
        Document d;
        d.nom = Roman(Texte(Champ_(e, C("pnam"))));
        d.texte = Texte(Champ_(e, C("text")));
        d.masque.assign(d.texte.size(), false);
        if (const DescripteurAE* m = e.Parametre(C("masq"))) {
            std::u16string masque = Texte(*m);
            for (size_t i = 0; i < masque.size() && i < d.texte.size(); ++i) d.masque[i] = masque[i] == u'h';
        }
        gDocs.assign(1, d);
        gNomFenetre = d.nom;
        gSelDoc = 0;
        gSelHist = 1;
        gSelCadre = 0;
        gSelDebut = gSelFin = 0;
    } else if (id == C("chmp")) {
        Doc(0).champs.push_back({Param(e, "debu"), Param(e, "fin "), Param(e, "resd"), Param(e, "resf"),
                                 static_cast<int>(Param(e, "type")), static_cast<int>(Param(e, "hist", 1))});
    } else if (id == C("marq")) {
        // A comment mark at 'posi'; its scope 2342 runs over the 'long'
        // positions from there (none by default).
        Doc(0).marques.push_back(Param(e, "posi"));
        Doc(0).porteesMarques[Doc(0).marques.size() - 1] = Param(e, "long");
    } else if (id == C("tabl")) {
        Doc(0).tableaux = static_cast<int>(Param(e, "nomb"));
    } else if (id == C("vari")) {
        gVariables[Roman(Texte(Champ_(e, C("pnam"))))] = Roman(Texte(Champ_(e, C("valu"))));
    } else if (id == C("lect")) {
        r.MetsParametre(keyDirectObject, Utxt(DeRoman(Variable(Roman(Texte(Champ_(e, C("pnam"))))))));
    } else if (id == C("fenn")) {
        gNomFenetre = Roman(Texte(Champ_(e, C("pnam"))));
    } else if (id == C("vers")) {
        gVersion = Roman(Texte(Champ_(e, C("valu"))));
    } else if (id == C("occu")) {
        gOccupe = static_cast<int>(Param(e, "nomb"));
        gNumeroOccupe = static_cast<int16_t>(Param(e, "CMDN"));
    } else if (id == C("nrar")) {
        gSansResultat = true;
    } else if (id == C("dapp")) {
        r.MetsParametre(keyDirectObject, gDernierAppel);
    } else if (id == C("acrt")) {
        gArgumentsCourts = true;
    } else if (id == C("long")) {
        gTropLong = static_cast<int>(Param(e, "nomb"));
    } else if (id == C("chfa")) {
        gChampsEnEchec = true;
    } else if (id == C("form")) {
        // A form field over the main text's [posi, posi + long) ('type',
        // 70 a text field, by default).
        Formulaire f;
        f.debut = Param(e, "posi");
        f.fin = f.debut + Param(e, "long");
        f.type = static_cast<int>(Param(e, "type", 70));
        Doc(0).formulaires.push_back(f);
    } else if (id == C("entt")) {
        // The header or footer story of type 'hist' (6 to 11).
        const long h = Param(e, "hist");
        if (h < 6 || h > 11) throw errAENoSuchObject;
        Doc(0).enTetes[static_cast<int>(h)] = Texte(Champ_(e, C("text")));
    } else if (id == C("elem")) {
        // An element of class 'kocl' over [debu, fin ) of the main text.
        // A revision ('w219') has the kind 'type' (2 deleted text).
        const OSType classe = Code(Champ_(e, C("kocl")));
        Doc(0).elements[classe].emplace_back(Param(e, "debu"), Param(e, "fin "));
        if (classe == C("w219")) {
            Doc(0).typesRevisions.push_back(static_cast<int>(Param(e, "type", 1)));
            Doc(0).histoiresRevisions.push_back(static_cast<int>(Param(e, "hist", 1)));
        }
    } else if (id == C("prot")) {
        // Section 'indx' (from 0) protected or not ('valu').
        Document& d = Doc(0);
        const auto i = static_cast<size_t>(Param(e, "indx"));
        if (d.protegees.size() <= i) d.protegees.resize(i + 1, false);
        d.protegees[i] = Param(e, "valu", 1) != 0;
    } else if (id == C("faux")) {
        gFaute = static_cast<int>(Param(e, "sort"));
    } else if (id == C("chre")) {
        gChampsResultat = Param(e, "valu", 1) != 0;
    } else if (id == C("rvsl")) {
        gSelectionElargie = Param(e, "valu", 1) != 0;
    } else if (id == C("insr")) {
        Document& d = Doc(0);
        long p = Param(e, "posi");
        std::u16string t = Texte(Champ_(e, C("text")));
        if (p < 0 || p > static_cast<long>(d.texte.size())) throw errAENoSuchObject;
        d.texte.insert(static_cast<size_t>(p), t);
        d.masque.insert(d.masque.begin() + p, t.size(), false);
    } else if (id == C("text")) {
        // A story's whole text: 'hist' 2 the footnotes, 5 the frame
        // 'cadr' (from 0); the main text by default.
        r.MetsParametre(keyDirectObject, Utxt(TexteHistoire(Doc(0), static_cast<int>(Param(e, "hist", 1)),
                                                            static_cast<int>(Param(e, "cadr")))));
    } else if (id == C("cadr")) {
        Doc(0).cadres.push_back({Roman(Texte(Champ_(e, C("pnam")))), Param(e, "posi"), Texte(Champ_(e, C("text")))});
    } else if (id == C("note")) {
        // A footnote at main position 'posi', after the others ('hist' 3:
        // an endnote).
        Document& d = Doc(0);
        const bool fin = Param(e, "hist", 2) == 3;
        std::u16string& histoire = fin ? d.notesFin : d.notes;
        Note n;
        n.reference = Param(e, "posi");
        n.debut = static_cast<long>(histoire.size());
        histoire += Texte(Champ_(e, C("text")));
        n.fin = static_cast<long>(histoire.size());
        histoire += u'\r';
        (fin ? d.lesNotesFin : d.lesNotes).push_back(n);
    } else if (id == C("sect")) {
        // A section break at 'posi'; 'prot' protects the section it ends.
        Document& d = Doc(0);
        d.coupures.push_back(Param(e, "posi"));
        d.protegees.resize(d.coupures.size() + 1, false);
        d.protegees[d.coupures.size() - 1] = Param(e, "prot") != 0;
    } else if (id == C("cpte")) {
        int n = gComptes[{Code(Champ_(e, C("evcl"))), Code(Champ_(e, C("evid")))}];
        r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(n));
    } else if (id == C("cptc")) {
        r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(gCommandes[static_cast<int16_t>(Param(e, "CMDN"))]));
    } else if (id == C("sele")) {
        r.MetsParametre(C("debu"), DescripteurAE::Entier32(static_cast<int32_t>(gSelDebut)));
        r.MetsParametre(C("fin "), DescripteurAE::Entier32(static_cast<int32_t>(gSelFin)));
    } else if (id == C("regl")) {
        // Settings of the view, the window and the active document; those
        // absent are left.
        auto mets = [&](const char* cle, long& v) { v = Param(e, cle, v); };
        mets("2385", gVue2385);
        mets("3450", gVue3450);
        mets("3421", gVue3421);
        mets("3423", gVue3423);
        mets("1082", gEtatFenetre);
        mets("sdeb", gSelDebut);
        mets("sfin", gSelFin);
        gSelHist = static_cast<int>(Param(e, "shis", gSelHist));
        gSelCadre = static_cast<int>(Param(e, "scad", gSelCadre));
        if (e.Parametre(C("3490")) != nullptr) gVue3490 = Param(e, "3490") != 0;
        if (!gDocs.empty()) {
            Document& d = Doc(gSelDoc);
            d.v1414 = Param(e, "1414", d.v1414);
            d.v1410 = Param(e, "1410", d.v1410 ? 1 : 0) != 0;
            d.protection = static_cast<int>(Param(e, "1328", d.protection));
            if (const DescripteurAE* sd = e.Parametre(C("w227"))) {
                d.sousDocuments.clear();
                for (char16_t c : Texte(*sd)) d.sousDocuments.push_back(c == u'1');
            }
        }
        if (Param(e, "vide") != 0) gDocs.clear();
    } else if (id == C("requ")) {
        DescripteurAE requete = DescripteurAE::Evenement(
            C("TexQ"), Code(Champ_(e, C("evid"))), EnvoiAE::AdresseProcessus(static_cast<pid_t>(Param(e, "pid "))));
        requete.MetsParametre(C("titr"),
                              DescripteurAE::Texte(typeChar, gDocs.empty() ? std::string() : Doc(gSelDoc).nom));
        requete.MetsParametre(C("Vers"), DescripteurAE::Entier32(static_cast<int32_t>(Param(e, "Vers"))));
        std::thread([requete = std::move(requete)] {
            DescripteurAE reponse;
            EnvoiAE::Envoie(requete, &reponse, kAEWaitReply | kAENeverInteract, 600);
        }).detach();
    } else if (id == C("vue ")) {
        r.MetsParametre(C("3450"), DescripteurAE::Entier32(static_cast<int32_t>(gVue3450)));
        r.MetsParametre(C("3421"), DescripteurAE::Entier32(static_cast<int32_t>(gVue3421)));
        r.MetsParametre(C("3423"), DescripteurAE::Entier32(static_cast<int32_t>(gVue3423)));
        r.MetsParametre(C("3468"), DescripteurAE::Entier32(static_cast<int32_t>(gVue3468 & 0xFFFF)));
        r.MetsParametre(C("1082"), DescripteurAE::Entier32(static_cast<int32_t>(gEtatFenetre)));
        r.MetsParametre(C("2385"), DescripteurAE::Entier32(static_cast<int32_t>(gVue2385)));
        r.MetsParametre(C("3490"), DescripteurAE::Booleen(gVue3490));
        r.MetsParametre(C("3492"), DescripteurAE::Booleen(gVue3492));
        if (!gDocs.empty()) r.MetsParametre(C("1414"), DescripteurAE::Entier32(static_cast<int32_t>(Doc(0).v1414)));
        r.MetsParametre(C("1026"), DescripteurAE::Entier32(static_cast<int32_t>(gMiseAJour)));
    }
    return noErr;
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    gComptes[{classe, id}]++;
    try {
        if (classe == C("Test")) return Essai(id, e, r);
        if (classe == C("WCMI") && id == C("CAPI")) return CommandeAppelee(e, r);
        const DescripteurAE* direct = e.Parametre(keyDirectObject);
        auto plageCommande = [&]() { return PlageDe(Resous(Champ_(e, keyDirectObject))); };
        if (classe == C("core") && id == C("getd")) {
            const DescripteurAE& d = Champ_(e, keyDirectObject);
            if (Code(Champ_(d, keyAEKeyForm)) == formAbsolutePosition &&
                Champ_(d, keyAEKeyData).Type() == typeAbsoluteOrdinal) {
                // Every element of a class.
                OSType want = Code(Champ_(d, keyAEDesiredClass));
                Objet plage = PlageDe(Resous(Champ_(d, keyAEContainer)));
                DescripteurAE liste = DescripteurAE::Liste();
                if (want == C("w170")) {
                    if (gChampsEnEchec) throw errAENoSuchObject;
                    auto c = ChampsDans(Doc(plage.doc), plage.debut, plage.fin, plage.histoire);
                    for (size_t i = 0; i < c.size(); ++i)
                        liste.MetsItem(0, DesignateursAE::CreeSpecObjet(
                                              C("w170"), *d.Parametre(keyAEContainer), formAbsolutePosition,
                                              DescripteurAE::Entier32(static_cast<int32_t>(i + 1))));
                } else if (want == C("w219")) {
                    liste.MetsItem(0, DesignateursAE::CreeSpecObjet(C("w219"), *d.Parametre(keyAEContainer),
                                                                    formAbsolutePosition, DescripteurAE::Entier32(1)));
                } else {
                    throw errAENoSuchObject;
                }
                r.MetsParametre(keyDirectObject, liste);
                return noErr;
            }
            Objet o = Resous(d);
            if (o.genre == Objet::Plage) {
                r.MetsParametre(keyDirectObject, SpecPlage(o));
                return noErr;
            }
            r.MetsParametre(keyDirectObject, Valeur(o));
        } else if (classe == C("core") && id == C("setd")) {
            MetsValeur(Resous(Champ_(e, keyDirectObject)), Champ_(e, C("data")));
        } else if (classe == C("core") && id == C("cnte")) {
            Objet o = Resous(Champ_(e, keyDirectObject));
            OSType kocl = Code(Champ_(e, C("kocl")));
            long n = 0;
            if (o.genre == Objet::Application && (kocl == C("docu") || kocl == C("cwin"))) {
                n = static_cast<long>(gDocs.size());
            } else if (o.genre == Objet::Document && kocl == C("pShp")) {
                n = static_cast<long>(Doc(o.doc).cadres.size());
            } else if (o.genre == Objet::Document && kocl == C("w177")) {
                n = static_cast<long>(Doc(o.doc).formulaires.size());
            } else if (o.genre == Objet::Document && kocl == C("w156")) {
                n = static_cast<long>(Doc(o.doc).lesNotes.size());
            } else if (o.genre == Objet::Document && kocl == C("w157")) {
                n = static_cast<long>(Doc(o.doc).lesNotesFin.size());
            } else if (o.genre == Objet::Document && kocl == C("w130")) {
                n = static_cast<long>(Sections(Doc(o.doc)).size());
            } else {
                Objet p = PlageDe(o);
                const Document& d = Doc(p.doc);
                if (kocl == C("cpar"))
                    n = static_cast<long>(
                        Paragraphes(TexteHistoire(gDocs[static_cast<size_t>(p.doc)], p.histoire, p.cadre), p.debut,
                                    p.fin)
                            .size());
                else if (kocl == C("w170"))
                    n = static_cast<long>(ChampsDans(d, p.debut, p.fin, p.histoire).size());
                else if (kocl == C("w219") && o.genre != Objet::Document)
                    n = static_cast<long>(RevisionsDans(d, p).size());
                else if (p.histoire != 1)
                    n = 0;
                else if (kocl == C("o112") || kocl == C("w198") || kocl == C("w184") || kocl == C("w219")) {
                    auto it = d.elements.find(kocl);
                    if (it != d.elements.end()) {
                        for (const auto& [a, b] : it->second) {
                            if (o.genre == Objet::Document || (a < p.fin && b > p.debut)) ++n;
                        }
                    }
                } else if (kocl == C("w158"))
                    n = static_cast<long>(MarquesDans(d, p.debut, p.fin).size());
                else if (kocl == C("ctbl"))
                    n = d.tableaux;
                else if (kocl == C("w227"))
                    n = static_cast<long>(d.sousDocuments.size());
                else if (kocl == C("w170"))
                    n = static_cast<long>(ChampsDans(d, p.debut, p.fin).size());
                else
                    throw errAENoSuchObject;
            }
            r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(n)));
        } else if (classe == C("core") && id == C("slct")) {
            Objet p = plageCommande();
            gSelDoc = p.doc;
            gSelHist = p.histoire;
            gSelCadre = p.cadre;
            gSelDebut = p.debut;
            gSelFin = p.fin;
            if (gSelectionElargie && p.histoire == 1) {
                const Document& d = Doc(p.doc);
                auto it = d.elements.find(C("w219"));
                for (size_t i = 0; it != d.elements.end() && i < it->second.size(); ++i) {
                    const auto [a, b] = it->second[i];
                    if (d.typesRevisions.at(i) == 2 && d.histoiresRevisions.at(i) == 1 && p.fin >= a && p.fin < b)
                        gSelFin = b;
                }
            }
        } else if (classe == C("sWRD") && id == C("1430")) {
            Objet o = Resous(Champ_(e, keyDirectObject));
            if (o.genre != Objet::Document) throw errAENoSuchObject;
            long n = static_cast<long>(Doc(o.doc).texte.size());
            long debut = Param(e, "5263"), fin = Param(e, "5264");
            if (debut < 0 || fin > n || fin < debut) throw errAENoSuchObject;
            // A range that starts inside a field starts at the field.
            if (gChampsResultat) {
                for (const Champ& c : Doc(o.doc).champs) {
                    if (c.histoire == 1 && debut > c.codeDebut - 1 && debut < c.resFin) debut = c.codeDebut - 1;
                }
            }
            r.MetsParametre(keyDirectObject, SpecPlage(o.doc, debut, fin));
        } else if (classe == C("sTXT") && (id == C("wMsR") || id == C("wMeR"))) {
            Objet p = plageCommande();
            long n = static_cast<long>(TexteHistoire(Doc(p.doc), p.histoire, p.cadre).size());
            long c = Param(e, "5269");
            if (id == C("wMsR"))
                p.debut = std::min(std::max(0L, p.debut + c), p.fin);
            else
                p.fin = std::min(std::max(p.debut, p.fin + c), n);
            r.MetsParametre(keyDirectObject, SpecPlage(p));
        } else if (classe == C("sTXT") && id == C("1737")) {
            Objet p = plageCommande();
            if (Code(Champ_(e, C("5417"))) == 0x02140001)
                p.debut = p.fin;
            else
                p.fin = p.debut;
            if (Resous(Champ_(e, keyDirectObject)).genre == Objet::Selection) {
                gSelDebut = p.debut;
                gSelFin = p.fin;
            }
            r.MetsParametre(keyDirectObject, SpecPlage(p));
        } else if (classe == C("sTXT") && id == C("wSrn")) {
            Objet p = plageCommande();
            r.MetsParametre(keyDirectObject, SpecPlage(p.doc, Param(e, "5263"), Param(e, "5264"), p.histoire, p.cadre));
        } else if ((classe == C("sWRD") && id == C("wACT")) || (classe == C("MSWD") && id == C("actv"))) {
            Objet o = Resous(Champ_(e, keyDirectObject));
            if (o.genre != Objet::Fenetre && o.genre != Objet::Document) throw errAENoSuchObject;
            if (o.genre == Objet::Document) gSelDoc = o.doc;
        } else if (classe == C("sTXT") && id == C("1762")) {
            // The selection expanded to the word around it.
            Objet o = Resous(Champ_(e, keyDirectObject));
            if (o.genre != Objet::Selection) throw errAENoSuchObject;
            const std::u16string& t = Doc(gSelDoc).texte;
            while (gSelDebut > 0 && DuMot(t[static_cast<size_t>(gSelDebut - 1)])) --gSelDebut;
            while (gSelFin < static_cast<long>(t.size()) && DuMot(t[static_cast<size_t>(gSelFin)])) ++gSelFin;
        } else if (classe == C("sWRD") && id == C("wClf")) {
            gRechercheMasque = false;
            gFinTrouve = -1;
        } else if (classe == C("sWRD") && id == C("1874")) {
            // A find from the selection forward in its story: of the next
            // run of hidden characters when the format is searched with
            // the hidden attribute, else of the text (case kept). The
            // match becomes the selection; the first find after 'wClf'
            // starts at the selection's start, the next ones after the
            // last match.
            const bool format = e.Parametre(C("5640")) != nullptr && Entier(*e.Parametre(C("5640"))) != 0;
            Document& d = Doc(gSelDoc);
            const std::u16string& t = TexteHistoire(d, gSelHist, gSelCadre);
            long depart = gFinTrouve >= 0 ? gFinTrouve : gSelDebut;
            long a = -1, b = -1;
            if (format && gRechercheMasque) {
                if (gSelHist == 1) {
                    for (long i = depart; i < static_cast<long>(t.size()) && a < 0; ++i) {
                        if (d.masque[static_cast<size_t>(i)]) a = i;
                    }
                    b = a;
                    while (b >= 0 && b < static_cast<long>(t.size()) && d.masque[static_cast<size_t>(b)]) ++b;
                }
            } else {
                std::u16string cherche = Texte(Champ_(e, C("5632")));
                size_t i = cherche.empty() ? std::u16string::npos : t.find(cherche, static_cast<size_t>(depart));
                if (i != std::u16string::npos) {
                    a = static_cast<long>(i);
                    b = a + static_cast<long>(cherche.size());
                }
            }
            if (a >= 0) {
                gSelDebut = a;
                gSelFin = b;
                gFinTrouve = b;
            }
            r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(a >= 0));
        } else if (classe == C("sWRD") && id == C("1113")) {
            (void)direct;
        } else if (classe == C("misc") && id == C("actv")) {
            (void)direct;
        } else {
            return errAEEventNotHandled;
        }
    } catch (OSErr err) {
        r.MetsParametre(keyErrorNumber, DescripteurAE::Entier16(err));
        return noErr;
    } catch (...) {
        r.MetsParametre(keyErrorNumber, DescripteurAE::Entier16(errAENoSuchObject));
        return noErr;
    }
    return noErr;
}

}  // namespace

int main()
{
    // It goes with the test that started it, even when that one crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Document d;
    d.nom = "Brouillon";
    d.texte = u"Un petit texte.";
    d.masque.assign(d.texte.size(), false);
    gDocs.push_back(d);
    gNomFenetre = d.nom;
    const std::pair<const char*, const char*> evenements[] = {
        {"core", "getd"}, {"core", "setd"}, {"core", "cnte"}, {"core", "slct"}, {"sWRD", "1430"},
        {"sTXT", "wMsR"}, {"sTXT", "wMeR"}, {"sTXT", "1737"}, {"sTXT", "wSrn"}, {"sWRD", "wACT"},
        {"MSWD", "actv"}, {"misc", "actv"}, {"WCMI", "CAPI"}, {"sWRD", "1874"}, {"sWRD", "wClf"},
        {"sWRD", "1113"}, {"sWRD", "wGhr"}, {"sWRD", "wGft"}, {"sTXT", "1762"}};
    for (const auto& [classe, id] : evenements) TableGestionnairesAE::Installe(C(classe), C(id), Traite);
    for (const char* id : {"docu", "chmp", "marq", "tabl", "vari", "lect", "fenn", "vers", "occu", "long", "chfa",
                           "insr", "text", "cadr", "note", "sect", "chre", "rvsl", "faux", "form", "prot", "elem",
                           "entt", "nrar", "cpte", "cptc", "sele", "vue ", "dapp", "acrt", "regl", "requ"})
        TableGestionnairesAE::Installe(C("Test"), C(id), Traite);
    if (!PortEvenementsAE::Ouvre(Boucle::Principale())) {
        std::fprintf(stderr, "traitement-texte: port d'événements impossible\n");
        return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    Boucle::Courante().Tourne();
    return 0;
}
