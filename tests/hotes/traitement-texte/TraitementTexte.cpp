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
// every element), marks (w158: 2342, 2349) and the readable test (w219,
// 3117); the selection 'sele' (its 2903, 2905, 1650 and 'wTxR'); the view
// settings of w254 (2385, 3490, 3492) reached through 1004 and 1568, and
// the document's 1414; the application's 'vers', 1026 and 1003/1328. It
// answers the commands 1430, wMsR, wMeR, 1737, wSrn, slct, wACT and actv,
// and the command call ('WCMI'/'CAPI') for the command numbers its agent
// sends, running the four template macros itself.
//
// Its test events (class 'Test'): 'docu' replaces the documents by one
// (name 'pnam', text 'text', hidden marks 'masq': a string as long as the
// text where 'h' marks a hidden character); 'chmp' adds a field (code
// range 'debu'-'fin ', result range 'resd'-'resf', type 'type'); 'marq'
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
// command call's reply give one argument record fewer.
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
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/DesignateursAE.h"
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
};

struct Document {
    std::string nom;
    std::u16string texte;
    std::vector<bool> masque;
    std::vector<Champ> champs;
    std::vector<long> marques;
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
        Propriete
    } genre = Application;
    int doc = 0;
    long debut = 0, fin = 0;  // host positions, [debut, fin)
    int index = 0;            // of a field or a mark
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

DescripteurAE SpecPlage(int doc, long debut, long fin)
{
    DescripteurAE cle = DescripteurAE::Enregistrement();
    cle.MetsParametre(C("debu"), DescripteurAE::Entier32(static_cast<int32_t>(debut)));
    cle.MetsParametre(C("fin "), DescripteurAE::Entier32(static_cast<int32_t>(fin)));
    return DesignateursAE::CreeSpecObjet(C("wPlg"), SpecDocument(doc), C("wpos"), cle);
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
std::vector<std::pair<long, long>> Paragraphes(const Document& d, long debut, long fin)
{
    std::vector<std::pair<long, long>> p;
    long a = debut;
    for (long i = debut; i < fin; ++i) {
        if (d.texte[static_cast<size_t>(i)] == u'\r') {
            p.emplace_back(a, i + 1);
            a = i + 1;
        }
    }
    if (a < fin) p.emplace_back(a, fin);
    return p;
}

std::vector<int> ChampsDans(const Document& d, long debut, long fin)
{
    std::vector<int> r;
    for (size_t i = 0; i < d.champs.size(); ++i) {
        if (d.champs[i].codeDebut >= debut && d.champs[i].codeDebut < fin) r.push_back(static_cast<int>(i));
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
                                  conteneur.genre == Objet::Selection))
            return PlageDe(conteneur);
        if (conteneur.genre == Objet::Champ) {
            const ::Champ& c = Doc(conteneur.doc).champs.at(static_cast<size_t>(conteneur.index));
            if (prop == C("2469") || prop == C("2475")) {
                Objet p;
                p.genre = Objet::Plage;
                p.doc = conteneur.doc;
                p.debut = prop == C("2469") ? c.codeDebut : c.resDebut;
                p.fin = prop == C("2469") ? c.codeFin : c.resFin;
                return p;
            }
        }
        if (conteneur.genre == Objet::Marque && (prop == C("2342") || prop == C("2349"))) {
            Objet p;
            p.genre = Objet::Plage;
            p.doc = conteneur.doc;
            p.debut = Doc(conteneur.doc).marques.at(static_cast<size_t>(conteneur.index));
            p.fin = p.debut;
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
        long n = static_cast<long>(Doc(p.doc).texte.size());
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
    Objet plage = PlageDe(conteneur);
    const Document& d = Doc(plage.doc);
    if (want == C("cpar")) {
        auto p = Paragraphes(d, plage.debut, plage.fin);
        int i = Position(cle, forme, static_cast<int>(p.size()), nullptr);
        plage.debut = p[static_cast<size_t>(i)].first;
        plage.fin = p[static_cast<size_t>(i)].second;
        return plage;
    }
    if (want == C("w170")) {
        auto c = ChampsDans(d, plage.debut, plage.fin);
        Objet o;
        o.genre = Objet::Champ;
        o.doc = plage.doc;
        o.index = c.at(static_cast<size_t>(Position(cle, forme, static_cast<int>(c.size()), nullptr)));
        return o;
    }
    if (want == C("w158")) {
        auto m = MarquesDans(d, plage.debut, plage.fin);
        Objet o;
        o.genre = Objet::Marque;
        o.doc = plage.doc;
        o.index = m.at(static_cast<size_t>(Position(cle, forme, static_cast<int>(m.size()), nullptr)));
        return o;
    }
    if (want == C("w219")) {
        Position(cle, forme, 1, nullptr);
        Objet o = plage;
        o.genre = Objet::Lisible;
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
        if (d.masque[static_cast<size_t>(i)] && !gVue3492) continue;
        r += d.texte[static_cast<size_t>(i)];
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
    if (p.genre == Objet::SousDocument && prop == C("2444"))
        return DescripteurAE::Booleen(Doc(p.doc).sousDocuments.at(static_cast<size_t>(p.index)));
    if (p.genre == Objet::Plage || p.genre == Objet::Selection || p.genre == Objet::Document) {
        Objet r = PlageDe(p);
        if (prop == C("wSCx") || prop == C("2903")) return DescripteurAE::Entier32(static_cast<int32_t>(r.debut));
        if (prop == C("1656") || prop == C("2905")) return DescripteurAE::Entier32(static_cast<int32_t>(r.fin));
        if (prop == C("1697")) return DescripteurAE::Entier32(static_cast<int32_t>(r.fin - r.debut));
        if (prop == C("1650")) return Utxt(Lecture(Doc(r.doc), r.debut, r.fin));
    }
    if (p.genre == Objet::Champ) {
        const Champ& c = Doc(p.doc).champs.at(static_cast<size_t>(p.index));
        if (prop == C("wFtP")) return Enum(0x02470000u + static_cast<uint32_t>(c.type));
        if (prop == C("2474")) return Enum(0x024B0001);
        if (prop == C("2482")) return DescripteurAE::Booleen(false);
    }
    if (p.genre == Objet::Lisible && prop == C("3117")) return Enum(0x02680001);
    throw errAENoSuchObject;
}

void Remplace(int doc, long debut, long fin, const std::u16string& par)
{
    Document& d = Doc(doc);
    if (debut < 0 || fin > static_cast<long>(d.texte.size()) || fin < debut) throw errAENoSuchObject;
    long ecart = static_cast<long>(par.size()) - (fin - debut);
    d.texte.replace(static_cast<size_t>(debut), static_cast<size_t>(fin - debut), par);
    d.masque.erase(d.masque.begin() + debut, d.masque.begin() + fin);
    d.masque.insert(d.masque.begin() + debut, par.size(), false);
    for (long& m : d.marques) {
        if (m >= fin) m += ecart;
    }
    gSelDoc = doc;
    gSelDebut = debut;
    gSelFin = debut + static_cast<long>(par.size());
}

void MetsValeur(const Objet& o, const DescripteurAE& data)
{
    if (o.genre == Objet::Selection || o.genre == Objet::Plage) {
        Objet r = PlageDe(o);
        Remplace(r.doc, r.debut, r.fin, Texte(data));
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
    if (p.genre == Objet::Document && prop == C("1414")) {
        Doc(p.doc).v1414 = Entier(data);
        return;
    }
    if (p.genre == Objet::Selection) {
        long n = static_cast<long>(Doc(gSelDoc).texte.size());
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
            Remplace(gSelDoc, gSelDebut, gSelFin, Texte(data));
            return;
        }
    }
    if ((p.genre == Objet::Plage || p.genre == Objet::Document) && prop == C("1650")) {
        Objet r = PlageDe(p);
        Remplace(r.doc, r.debut, r.fin, Texte(data));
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
        gSelDebut = gSelFin = 0;
    } else if (id == C("chmp")) {
        Doc(0).champs.push_back({Param(e, "debu"), Param(e, "fin "), Param(e, "resd"), Param(e, "resf"),
                                 static_cast<int>(Param(e, "type"))});
    } else if (id == C("marq")) {
        Doc(0).marques.push_back(Param(e, "posi"));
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
    } else if (id == C("insr")) {
        Document& d = Doc(0);
        long p = Param(e, "posi");
        std::u16string t = Texte(Champ_(e, C("text")));
        if (p < 0 || p > static_cast<long>(d.texte.size())) throw errAENoSuchObject;
        d.texte.insert(static_cast<size_t>(p), t);
        d.masque.insert(d.masque.begin() + p, t.size(), false);
    } else if (id == C("text")) {
        r.MetsParametre(keyDirectObject, Utxt(Doc(0).texte));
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
                    auto c = ChampsDans(Doc(plage.doc), plage.debut, plage.fin);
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
                r.MetsParametre(keyDirectObject, SpecPlage(o.doc, o.debut, o.fin));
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
            } else {
                Objet p = PlageDe(o);
                const Document& d = Doc(p.doc);
                if (kocl == C("cpar"))
                    n = static_cast<long>(Paragraphes(d, p.debut, p.fin).size());
                else if (kocl == C("w158"))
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
            gSelDebut = p.debut;
            gSelFin = p.fin;
        } else if (classe == C("sWRD") && id == C("1430")) {
            Objet o = Resous(Champ_(e, keyDirectObject));
            if (o.genre != Objet::Document) throw errAENoSuchObject;
            long n = static_cast<long>(Doc(o.doc).texte.size());
            long debut = Param(e, "5263"), fin = Param(e, "5264");
            if (debut < 0 || fin > n || fin < debut) throw errAENoSuchObject;
            r.MetsParametre(keyDirectObject, SpecPlage(o.doc, debut, fin));
        } else if (classe == C("sTXT") && (id == C("wMsR") || id == C("wMeR"))) {
            Objet p = plageCommande();
            long n = static_cast<long>(Doc(p.doc).texte.size());
            long c = Param(e, "5269");
            if (id == C("wMsR"))
                p.debut = std::min(std::max(0L, p.debut + c), p.fin);
            else
                p.fin = std::min(std::max(p.debut, p.fin + c), n);
            r.MetsParametre(keyDirectObject, SpecPlage(p.doc, p.debut, p.fin));
        } else if (classe == C("sTXT") && id == C("1737")) {
            Objet p = plageCommande();
            if (Code(Champ_(e, C("5417"))) == 0x02140001)
                p.debut = p.fin;
            else
                p.fin = p.debut;
            r.MetsParametre(keyDirectObject, SpecPlage(p.doc, p.debut, p.fin));
        } else if (classe == C("sTXT") && id == C("wSrn")) {
            Objet p = plageCommande();
            r.MetsParametre(keyDirectObject, SpecPlage(p.doc, Param(e, "5263"), Param(e, "5264")));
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
        {"core", "getd"}, {"core", "setd"}, {"core", "cnte"}, {"core", "slct"}, {"sWRD", "1430"}, {"sTXT", "wMsR"},
        {"sTXT", "wMeR"}, {"sTXT", "1737"}, {"sTXT", "wSrn"}, {"sWRD", "wACT"}, {"MSWD", "actv"}, {"misc", "actv"},
        {"WCMI", "CAPI"}, {"sWRD", "1874"}, {"sWRD", "wClf"}, {"sWRD", "wGhr"}, {"sWRD", "wGft"}, {"sTXT", "1762"}};
    for (const auto& [classe, id] : evenements) TableGestionnairesAE::Installe(C(classe), C(id), Traite);
    for (const char* id : {"docu", "chmp", "marq", "tabl", "vari", "lect", "fenn", "vers", "occu", "long", "chfa",
                           "insr", "text", "nrar", "cpte", "cptc", "sele", "vue ", "dapp", "acrt", "regl"})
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
