// A fake text editor or mail program of the text editors' family, for the
// tests that talk to another process. Its first argument is its signature
// ("R*ch", "!Rch", "BLTO", "Cmlt", "TBB6" or another), which the tests also
// put in its bundle.
//
// It holds windows from the front, each with a numeric ID ('ID  '), a name
// ('pnam'), a text and the document shown in it ('docu' elements, each
// with its name and its window as property 'cwin'), and the front
// window's selection (characters from 1, an insertion point when empty).
// It answers:
// - core getd of a window's 'ID  ' and 'pnam', of a document's 'pnam' and
//   of the 'ID  ' of its 'cwin', of a window's 'pidx'; of every text
//   ('ctxt' form all) of a window, in Unicode when 'rtyp' asks 'utxt'; of a
//   range of characters of that text; of the selected text, property
//   'pusl' or 'sele' of a window ("msng" when the selection is empty and
//   the test asked it);
// - core setd of 'pusl' or 'sele' of a window (the selection replaced by
//   the text, which becomes the selection), and of 'pBgH' of a range (the
//   range selected);
// - core cnte of the documents, the windows, and the characters of a text;
// - misc slct of a range (selected), of a window or a document by name
//   (-1728 when there is none); misc actv.
// Every setd and slct writes a line to its journal: "slct I J" (the range's
// characters), "slct cwin NAME", "slct docu NAME", "pBgH I J", "pusl TEXT",
// "sele TEXT".
//
// Its test events (class 'Test'): 'etat' sets the windows ('noms', 'ids',
// 'txts', 'docs': lists of names, integers, UTF-8 texts and document
// names), the selection ('seld', 'self': first and last character) and
// 'sond', the error its getd of characters answers in 'errn' beside the
// text (0: none; -1701: no text given), and empties the journal; 'jrnl'
// answers the journal, 'text' the front window's text (UTF-8).
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "tests/hotes/LectureDescripteurs.h"
#include "tests/hotes/ServeurFactice.h"

using namespace plat;

namespace {

constexpr OSErr errAENoSuchObject = -1728;

using hote_factice::Code;
using hote_factice::Texte;

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

long Entier(const DescripteurAE& d)
{
    return hote_factice::Entier(d, errAENoSuchObject);
}

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

struct Fenetre {
    std::string nom;
    long id = 0;
    std::u16string texte;
    std::string document;
};

std::string gSignature;
std::vector<Fenetre> gFenetres;
long gSelDebut = 1, gSelFin = 0;
long gSonde = 0;
bool gMsng = false;
std::string gJournal;

std::string Utf8(const std::u16string& t)
{
    DescripteurAE d;
    CoercionsAE::DescDeTexte(t, typeUTF8Text, d);
    return std::string(d.Donnees().begin(), d.Donnees().end());
}

std::u16string DeUtf8(const std::string& s)
{
    return Texte(DescripteurAE::Texte(typeUTF8Text, s));
}

// What a specifier designates.
struct Objet {
    enum Genre { Application, Fenetre, Document, Texte, Propriete } genre = Application;
    int fenetre = -1;         // index in gFenetres
    int document = -1;        // index in gFenetres of the document's window
    long debut = 1, fin = 0;  // characters of a Texte, from 1, inclusive
    OSType propriete = 0;
    std::vector<Objet> parent;
};

int ParNom(const std::string& nom, bool document)
{
    for (std::size_t i = 0; i < gFenetres.size(); ++i)
        if ((document ? gFenetres[i].document : gFenetres[i].nom) == nom && !nom.empty()) return static_cast<int>(i);
    throw errAENoSuchObject;
}

int ParIndex(const DescripteurAE& cle, int n)
{
    long i = Entier(cle);
    if (i < 0) i = n + 1 + i;
    if (i < 1 || i > n) throw errAENoSuchObject;
    return static_cast<int>(i - 1);
}

Objet Resous(const DescripteurAE& spec)
{
    if (spec.Type() == typeNull) return Objet{};
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    const OSType want = Code(Champ(spec, keyAEDesiredClass));
    const OSType forme = Code(Champ(spec, keyAEKeyForm));
    const DescripteurAE& cle = Champ(spec, keyAEKeyData);
    Objet conteneur = Resous(Champ(spec, keyAEContainer));
    if (forme == formPropertyID) {
        Objet p;
        p.genre = Objet::Propriete;
        p.propriete = Code(cle);
        p.parent.push_back(conteneur);
        // A document's window is a window.
        if (conteneur.genre == Objet::Document && p.propriete == C("cwin")) {
            Objet f;
            f.genre = Objet::Fenetre;
            f.fenetre = conteneur.document;
            return f;
        }
        return p;
    }
    const int n = static_cast<int>(gFenetres.size());
    if (want == C("cwin") || want == C("docu")) {
        if (conteneur.genre != Objet::Application) throw errAENoSuchObject;
        Objet o;
        o.genre = want == C("cwin") ? Objet::Fenetre : Objet::Document;
        int i = 0;
        if (forme == formName) {
            i = ParNom(Utf8(Texte(cle)), want == C("docu"));
        } else if (forme == C("ID  ")) {
            i = -1;
            for (int k = 0; k < n; ++k)
                if (gFenetres[static_cast<std::size_t>(k)].id == Entier(cle)) i = k;
            if (i < 0) throw errAENoSuchObject;
        } else {
            // Documents count those that have a name.
            if (want == C("docu")) {
                std::vector<int> docs;
                for (int k = 0; k < n; ++k)
                    if (!gFenetres[static_cast<std::size_t>(k)].document.empty()) docs.push_back(k);
                i = docs.at(static_cast<std::size_t>(ParIndex(cle, static_cast<int>(docs.size()))));
            } else {
                i = ParIndex(cle, n);
            }
        }
        (want == C("cwin") ? o.fenetre : o.document) = i;
        return o;
    }
    if (conteneur.genre != Objet::Fenetre && conteneur.genre != Objet::Texte) throw errAENoSuchObject;
    const Fenetre& f = gFenetres.at(static_cast<std::size_t>(conteneur.fenetre));
    Objet t;
    t.genre = Objet::Texte;
    t.fenetre = conteneur.fenetre;
    t.debut = conteneur.genre == Objet::Texte ? conteneur.debut : 1;
    t.fin = conteneur.genre == Objet::Texte ? conteneur.fin : static_cast<long>(f.texte.size());
    if (forme == formRange) {
        Objet a = Resous(Champ(cle, keyAERangeStart));
        Objet b = Resous(Champ(cle, keyAERangeStop));
        if (a.genre != Objet::Texte || b.genre != Objet::Texte) throw errAENoSuchObject;
        t.debut = a.debut;
        t.fin = b.fin;
        // An empty range (an insertion point) is allowed.
        if (t.fin < t.debut - 1) throw errAENoSuchObject;
        return t;
    }
    if (want == C("ctxt")) return t;
    if (want == C("cha ")) {
        const long longueur = t.fin - t.debut + 1;
        t.debut += ParIndex(cle, static_cast<int>(longueur));
        t.fin = t.debut;
        return t;
    }
    throw errAENoSuchObject;
}

// The range's container is the window's text: its bounds give characters
// of that text.
std::u16string TexteDe(const Objet& o)
{
    const Fenetre& f = gFenetres.at(static_cast<std::size_t>(o.fenetre));
    if (o.genre == Objet::Fenetre) return f.texte;
    if (o.debut < 1 || o.fin > static_cast<long>(f.texte.size())) throw errAENoSuchObject;
    return f.texte.substr(static_cast<std::size_t>(o.debut - 1), static_cast<std::size_t>(o.fin - o.debut + 1));
}

DescripteurAE DescTexte(const std::u16string& t, OSType type)
{
    DescripteurAE d;
    CoercionsAE::DescDeTexte(t, type, d);
    return d;
}

std::u16string TexteSelection()
{
    if (gFenetres.empty()) return u"";
    Objet s;
    s.genre = Objet::Texte;
    s.fenetre = 0;
    s.debut = gSelDebut;
    s.fin = gSelFin;
    return gSelFin >= gSelDebut ? TexteDe(s) : u"";
}

DescripteurAE Valeur(const Objet& o, OSType rtyp, DescripteurAE& reponse)
{
    const OSType typeTexte = rtyp == typeUnicodeText ? typeUnicodeText : typeChar;
    if (o.genre == Objet::Texte || o.genre == Objet::Fenetre) {
        if (gSonde != 0) reponse.MetsParametre(keyErrorNumber, DescripteurAE::Entier16(static_cast<int16_t>(gSonde)));
        if (gSonde == -1701) throw static_cast<OSErr>(-1701);
        return DescTexte(TexteDe(o), typeTexte);
    }
    if (o.genre != Objet::Propriete) throw errAENoSuchObject;
    const Objet& p = o.parent.at(0);
    const OSType prop = o.propriete;
    if (p.genre == Objet::Fenetre) {
        const Fenetre& f = gFenetres.at(static_cast<std::size_t>(p.fenetre));
        if (prop == C("ID  ")) return DescripteurAE::Entier32(static_cast<int32_t>(f.id));
        if (prop == C("pnam")) return DescTexte(DeUtf8(f.nom), typeChar);
        if (prop == C("pidx")) return DescripteurAE::Entier32(p.fenetre + 1);
        if (prop == C("pusl") || prop == C("sele")) {
            if (p.fenetre != 0) throw errAENoSuchObject;
            const std::u16string t = TexteSelection();
            if (t.empty() && gMsng) return DescripteurAE::Code(typeType, C("msng"));
            return DescTexte(t, typeTexte);
        }
    }
    if (p.genre == Objet::Document && prop == C("pnam"))
        return DescTexte(DeUtf8(gFenetres.at(static_cast<std::size_t>(p.document)).document), typeChar);
    throw errAENoSuchObject;
}

void Note(const std::string& ligne)
{
    gJournal += ligne + "\n";
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    if (classe == C("Test")) {
        if (id == C("etat")) {
            gFenetres.clear();
            const DescripteurAE& noms = Champ(e, C("noms"));
            const DescripteurAE* ids = e.Parametre(C("ids "));
            const DescripteurAE* txts = e.Parametre(C("txts"));
            const DescripteurAE* docs = e.Parametre(C("docs"));
            for (long i = 1; i <= noms.Compte(); ++i) {
                Fenetre f;
                f.nom = Utf8(Texte(*noms.Item(i)));
                f.id = ids != nullptr ? Entier(*ids->Item(i)) : 100 + i;
                if (txts != nullptr) f.texte = Texte(*txts->Item(i));
                f.document = docs != nullptr ? Utf8(Texte(*docs->Item(i))) : f.nom;
                gFenetres.push_back(f);
            }
            gSelDebut = e.Parametre(C("seld")) != nullptr ? Entier(*e.Parametre(C("seld"))) : 1;
            gSelFin = e.Parametre(C("self")) != nullptr ? Entier(*e.Parametre(C("self"))) : 0;
            gSonde = e.Parametre(C("sond")) != nullptr ? Entier(*e.Parametre(C("sond"))) : 0;
            gMsng = e.Parametre(C("msng")) != nullptr;
            gJournal.clear();
        } else if (id == C("jrnl")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeUTF8Text, gJournal));
        } else if (id == C("text")) {
            r.MetsParametre(keyDirectObject,
                            DescripteurAE::Texte(typeUTF8Text, gFenetres.empty() ? "" : Utf8(gFenetres[0].texte)));
        }
        return noErr;
    }
    if (classe == C("core") && id == C("getd")) {
        const DescripteurAE* rtyp = e.Parametre(C("rtyp"));
        r.MetsParametre(keyDirectObject,
                        Valeur(Resous(Champ(e, keyDirectObject)), rtyp != nullptr ? Code(*rtyp) : typeNull, r));
    } else if (classe == C("core") && id == C("setd")) {
        const Objet o = Resous(Champ(e, keyDirectObject));
        const DescripteurAE& data = Champ(e, C("data"));
        if (o.genre != Objet::Propriete) throw errAENoSuchObject;
        const Objet& p = o.parent.at(0);
        if ((o.propriete == C("pusl") || o.propriete == C("sele")) && p.genre == Objet::Fenetre && p.fenetre == 0) {
            const std::u16string t = Texte(data);
            Fenetre& f = gFenetres[0];
            const long debut = gSelDebut, fin = gSelFin;
            if (debut < 1 || fin > static_cast<long>(f.texte.size()) || fin < debut - 1) throw errAENoSuchObject;
            f.texte.replace(static_cast<std::size_t>(debut - 1), static_cast<std::size_t>(fin - debut + 1), t);
            gSelFin = debut + static_cast<long>(t.size()) - 1;
            Note(std::string(o.propriete == C("pusl") ? "pusl " : "sele ") + Utf8(t));
        } else if (o.propriete == C("pBgH") && p.genre == Objet::Texte) {
            gSelDebut = p.debut;
            gSelFin = p.fin;
            Note("pBgH " + std::to_string(p.debut) + " " + std::to_string(p.fin));
        } else {
            throw errAENoSuchObject;
        }
    } else if (classe == C("core") && id == C("cnte")) {
        const Objet o = Resous(Champ(e, keyDirectObject));
        const OSType kocl = Code(Champ(e, C("kocl")));
        long n = 0;
        if (o.genre == Objet::Application && kocl == C("cwin")) {
            n = static_cast<long>(gFenetres.size());
        } else if (o.genre == Objet::Application && kocl == C("docu")) {
            for (const Fenetre& f : gFenetres) n += f.document.empty() ? 0 : 1;
        } else if (kocl == C("cha ") && (o.genre == Objet::Texte || o.genre == Objet::Fenetre)) {
            n = static_cast<long>(TexteDe(o).size());
        } else {
            throw errAENoSuchObject;
        }
        r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(n)));
    } else if (classe == C("misc") && id == C("slct")) {
        const Objet o = Resous(Champ(e, keyDirectObject));
        if (o.genre == Objet::Texte) {
            if (o.fenetre != 0) throw errAENoSuchObject;
            gSelDebut = o.debut;
            gSelFin = o.fin;
            Note("slct " + std::to_string(o.debut) + " " + std::to_string(o.fin));
        } else if (o.genre == Objet::Fenetre) {
            Note("slct cwin " + gFenetres.at(static_cast<std::size_t>(o.fenetre)).nom);
        } else if (o.genre == Objet::Document) {
            Note("slct docu " + gFenetres.at(static_cast<std::size_t>(o.document)).document);
        } else {
            throw errAENoSuchObject;
        }
    } else if (classe == C("misc") && id == C("actv")) {
        // In front already.
    } else {
        return errAEEventNotHandled;
    }
    return noErr;
}

}  // namespace

int main(int argc, char** argv)
{
    gSignature = argc > 1 ? argv[1] : "R*ch";
    for (const char* classe : {"core", "misc", "Test"})
        hote_factice::Installe(C(classe), {"getd", "setd", "cnte", "slct", "actv", "etat", "jrnl", "text"}, Traite);
    return hote_factice::Sers("editeurs-texte");
}
