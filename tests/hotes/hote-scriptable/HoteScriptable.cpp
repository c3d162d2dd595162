// A fake scriptable text host, for the tests that talk to another process.
//
// It holds two documents, each with a window of the same name: "Lettre"
// (a short text whose characters 5 and 6, the "er" of "1er", are
// superscript, and one footnote) and "Notes" (1,000 characters, no
// footnote); a selection (offset 'ofse' and length 'leng', characters from
// 1); and the version 2.3.1. It answers core getd, setd, cnte and doex, misc
// slct, dosc, mvis and actv, and the requests to load additions ('ascr'/'gdut')
// and to start a service ('TePa'/'SSrv'). It counts every event it gets.
//
// Its test events (class 'Test'): 'mode' with an enumeration as direct
// object sets how it answers the events that follow: 'norm' at once, 'lent'
// after half a second, 'tard' once it gets the signal SIGUSR1, 'jama' never (it blocks until killed), 'mort' it
// dies on the next event; 'cpte' answers how many events of class 'evcl'
// and ID 'evid' it got; 'rtyp' answers the type last asked by a getd's
// 'rtyp' ('null' when none); 'docu' adds a document (or replaces the one of
// that name): 'pnam' its name, 'ctxt' its text (UTF-8), 'Supr' the list of
// its superscript characters (from 1), 'nnot' its number of footnotes.
//
// As 'TEXT' (Mac Roman) a character may give two bytes ("ĳ" gives "ij",
// "Ĳ" "IJ") or none (U+200B, the zero-width space), as the text suites of
// real hosts do with what Mac Roman lacks. A text index ('ctxt' N) used as
// the bound of a range stands for the Nth character.
//
// Beside its event port it serves "essai-<pid>", a root object for typed
// calls: "somme" (two 32-bit integers: their sum, and their product put in
// place of the second) and "echo" (its argument).
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/LectureDescripteurs.h"

using namespace plat;

namespace {

constexpr OSErr errAENoSuchObject = -1728;

using hote_factice::Code;
using hote_factice::Entier;
using hote_factice::Texte;

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

struct Document {
    std::string nom;
    std::u16string texte;
    long exposantDebut = 0, exposantFin = -1;
    int notes = 0;
    std::vector<long> exposants;  // further superscript characters, from 1
};

// The 'TEXT' of a text: Mac Roman, with the characters it lacks that have
// a two-letter form given as two bytes, and the zero-width space dropped.
DescripteurAE DescMacRoman(const std::u16string& t)
{
    std::u16string large;
    for (char16_t c : t) {
        if (c == u'\u0133') {
            large += u"ij";
        } else if (c == u'\u0132') {
            large += u"IJ";
        } else if (c != u'\u200B') {
            large += c;
        }
    }
    DescripteurAE d;
    CoercionsAE::DescDeTexte(large, typeChar, d);
    return d;
}

std::vector<Document> gDocuments;
long gSelDebut = 1, gSelLongueur = 0;
OSType gMode = C("norm");
OSType gDernierRtyp = typeNull;
std::map<std::pair<OSType, OSType>, int> gComptes;

// What a specifier designates.
struct Objet {
    enum Genre { Application, Document, Fenetre, Texte, Propriete, Note } genre = Application;
    int doc = -1;             // index in gDocuments
    long debut = 1, fin = 0;  // characters of a Texte, from 1, inclusive
    OSType propriete = 0;
    std::vector<Objet> parent;  // of a Propriete: 0 or 1 element
};

std::string Utf8(const std::u16string& t)
{
    DescripteurAE d;
    CoercionsAE::DescDeTexte(t, typeUTF8Text, d);
    return std::string(d.Donnees().begin(), d.Donnees().end());
}

Objet Resous(const DescripteurAE& spec, const Objet* courant = nullptr);

// Element `cle` (an index, an ordinal or a name) among `n`; from 0.
int Position(const DescripteurAE& cle, OSType forme, int n, const std::vector<std::string>* noms)
{
    if (forme == formName && noms != nullptr) {
        std::string nom = Utf8(Texte(cle));
        for (int i = 0; i < n; ++i) {
            if ((*noms)[i] == nom) return i;
        }
        throw errAENoSuchObject;
    }
    if (cle.Type() == typeAbsoluteOrdinal) {
        OSType o = Code(cle);
        if (n == 0) throw errAENoSuchObject;
        if (o == kAEFirst || o == kAEAll) return 0;
        if (o == kAELast) return n - 1;
        throw errAENoSuchObject;
    }
    long i = Entier(cle);
    if (i < 0) i = n + 1 + i;
    if (i < 1 || i > n) throw errAENoSuchObject;
    return static_cast<int>(i - 1);
}

Objet Resous(const DescripteurAE& spec, const Objet* courant)
{
    if (spec.Type() == typeNull) return Objet{};
    if (spec.Type() == C("ccnt")) {
        if (courant == nullptr) throw errAENoSuchObject;
        return *courant;
    }
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    OSType want = Code(Champ(spec, keyAEDesiredClass));
    OSType forme = Code(Champ(spec, keyAEKeyForm));
    const DescripteurAE& cle = Champ(spec, keyAEKeyData);
    Objet conteneur = Resous(Champ(spec, keyAEContainer), courant);
    if (forme == formPropertyID) {
        Objet p;
        p.genre = Objet::Propriete;
        p.propriete = Code(cle);
        p.parent.push_back(conteneur);
        return p;
    }
    std::vector<std::string> noms;
    for (const Document& d : gDocuments) noms.push_back(d.nom);
    if (want == C("docu") || want == C("cwin")) {
        if (conteneur.genre != Objet::Application) throw errAENoSuchObject;
        Objet o;
        o.genre = want == C("docu") ? Objet::Document : Objet::Fenetre;
        o.doc = Position(cle, forme, static_cast<int>(gDocuments.size()), &noms);
        return o;
    }
    if (conteneur.genre != Objet::Document && conteneur.genre != Objet::Texte) throw errAENoSuchObject;
    const Document& doc = gDocuments[conteneur.doc];
    Objet texte;
    texte.genre = Objet::Texte;
    texte.doc = conteneur.doc;
    texte.debut = conteneur.genre == Objet::Texte ? conteneur.debut : 1;
    texte.fin = conteneur.genre == Objet::Texte ? conteneur.fin : static_cast<long>(doc.texte.size());
    if (want == C("cFtn")) {
        long n = Entier(cle);
        if (n < 1 || n > doc.notes) throw errAENoSuchObject;
        Objet note;
        note.genre = Objet::Note;
        note.doc = conteneur.doc;
        return note;
    }
    if (forme == formRange) {
        // Bounds are characters of the range's container.
        Objet debut = Resous(Champ(cle, keyAERangeStart), &conteneur);
        Objet fin = Resous(Champ(cle, keyAERangeStop), &conteneur);
        if (debut.genre != Objet::Texte || fin.genre != Objet::Texte || debut.doc != texte.doc) {
            throw errAENoSuchObject;
        }
        texte.debut = debut.debut;
        texte.fin = fin.fin;
        if (texte.fin < texte.debut) throw errAENoSuchObject;
        return texte;
    }
    if (want == C("ctxt") &&
        !(courant != nullptr && forme == formAbsolutePosition && cle.Type() != typeAbsoluteOrdinal))
        return texte;
    if (want == C("cha ") || want == C("ctxt")) {
        long n = texte.fin - texte.debut + 1;
        int i = Position(cle, forme, static_cast<int>(n), nullptr);
        texte.debut += i;
        texte.fin = texte.debut;
        return texte;
    }
    throw errAENoSuchObject;
}

std::u16string TexteDe(const Objet& o)
{
    const Document& d = gDocuments.at(o.doc);
    if (o.genre == Objet::Document || o.genre == Objet::Fenetre) return d.texte;
    if (o.debut < 1 || o.fin > static_cast<long>(d.texte.size())) throw errAENoSuchObject;
    return d.texte.substr(static_cast<size_t>(o.debut - 1), static_cast<size_t>(o.fin - o.debut + 1));
}

DescripteurAE DescTexte(const std::u16string& t, OSType type)
{
    if (type == typeChar) return DescMacRoman(t);
    DescripteurAE d;
    if (!CoercionsAE::DescDeTexte(t, type, d)) CoercionsAE::DescDeTexte(t, typeUnicodeText, d);
    return d;
}

DescripteurAE Version()
{
    std::vector<uint8_t> v = {0x02, 0x31, 0x80, 0x00, 0x00, 0x00};
    const std::string court = "2.3.1", longue = "2.3.1, hote de test";
    v.push_back(static_cast<uint8_t>(court.size()));
    v.insert(v.end(), court.begin(), court.end());
    v.push_back(static_cast<uint8_t>(longue.size()));
    v.insert(v.end(), longue.begin(), longue.end());
    return DescripteurAE(typeVersion, std::move(v));
}

DescripteurAE Valeur(const Objet& o, OSType rtyp)
{
    const OSType typeTexte = rtyp == typeUnicodeText ? typeUnicodeText : typeChar;
    switch (o.genre) {
        case Objet::Application: return DescTexte(u"hote-scriptable", typeTexte);
        case Objet::Document:
        case Objet::Fenetre:
        case Objet::Texte: return DescTexte(TexteDe(o), typeTexte);
        case Objet::Note: return DescTexte(u"Note de bas de page.", typeTexte);
        case Objet::Propriete: break;
    }
    const Objet& p = o.parent.at(0);
    const OSType prop = o.propriete;
    if (p.genre == Objet::Application) {
        if (prop == C("vers")) return Version();
        if (prop == C("pnam")) return DescTexte(u"hote-scriptable", typeChar);
        if (prop == C("sele")) {
            Objet s;
            s.genre = Objet::Texte;
            s.doc = 0;
            s.debut = gSelDebut;
            s.fin = gSelDebut + gSelLongueur - 1;
            return DescTexte(gSelLongueur > 0 ? TexteDe(s) : u"", typeTexte);
        }
    }
    if (p.genre == Objet::Propriete && p.propriete == C("sele")) {
        if (prop == C("ofse")) return DescripteurAE::Entier32(static_cast<int32_t>(gSelDebut));
        if (prop == C("leng")) return DescripteurAE::Entier32(static_cast<int32_t>(gSelLongueur));
    }
    if (p.genre == Objet::Document || p.genre == Objet::Fenetre) {
        if (prop == C("pnam")) {
            DescripteurAE d = DescripteurAE::Texte(typeUTF8Text, gDocuments[p.doc].nom);
            DescripteurAE t;
            CoercionsAE::Coerce(d, typeChar, t);
            return t;
        }
        if (prop == C("pidx")) return DescripteurAE::Entier32(p.doc + 1);
        if (prop == C("leng")) return DescripteurAE::Entier32(static_cast<int32_t>(gDocuments[p.doc].texte.size()));
        if (prop == C("sele"))
            return Valeur(
                [] {
                    Objet a;
                    a.genre = Objet::Propriete;
                    a.propriete = C("sele");
                    a.parent.push_back(Objet{});
                    return a;
                }(),
                rtyp);
    }
    if (p.genre == Objet::Texte && prop == C("leng"))
        return DescripteurAE::Entier32(static_cast<int32_t>(p.fin - p.debut + 1));
    auto styles = [](const Objet& t) {
        const Document& d = gDocuments.at(t.doc);
        DescripteurAE liste = DescripteurAE::Liste();
        bool exposant = t.debut >= d.exposantDebut && t.fin <= d.exposantFin;
        if (!exposant && !d.exposants.empty()) {
            exposant = true;
            for (long c = t.debut; c <= t.fin; ++c)
                exposant = exposant && std::find(d.exposants.begin(), d.exposants.end(), c) != d.exposants.end();
        }
        liste.MetsItem(0, DescripteurAE::Code(typeEnumerated, exposant ? C("Supr") : C("plai")));
        return liste;
    };
    if (p.genre == Objet::Texte && prop == C("txst")) {
        DescripteurAE r = DescripteurAE::Enregistrement();
        r.MetsParametre(C("onst"), styles(p));
        return r;
    }
    if (p.genre == Objet::Propriete && p.propriete == C("txst") && prop == C("onst") &&
        p.parent.at(0).genre == Objet::Texte) {
        return styles(p.parent.at(0));
    }
    throw errAENoSuchObject;
}

void Remplace(const Objet& o, const std::u16string& par)
{
    Document& d = gDocuments.at(o.doc);
    long debut = o.genre == Objet::Texte ? o.debut : 1;
    long fin = o.genre == Objet::Texte ? o.fin : static_cast<long>(d.texte.size());
    if (debut < 1 || fin > static_cast<long>(d.texte.size()) || fin < debut - 1) throw errAENoSuchObject;
    d.texte.replace(static_cast<size_t>(debut - 1), static_cast<size_t>(fin - debut + 1), par);
}

void Selectionne(const Objet& t)
{
    if (t.genre != Objet::Texte) throw errAENoSuchObject;
    gSelDebut = t.debut;
    gSelLongueur = t.fin - t.debut + 1;
}

bool EstSelection(const Objet& o)
{
    return o.genre == Objet::Propriete && o.propriete == C("sele");
}

void AjouteDocument(const DescripteurAE& e)
{
    Document d;
    d.nom = Utf8(Texte(Champ(e, C("pnam"))));
    d.texte = Texte(Champ(e, C("ctxt")));
    if (const DescripteurAE* l = e.Parametre(C("Supr")); l != nullptr) {
        for (long i = 1; i <= l->Compte(); ++i) d.exposants.push_back(Entier(*l->Item(i)));
    }
    if (const DescripteurAE* n = e.Parametre(C("nnot")); n != nullptr) d.notes = static_cast<int>(Entier(*n));
    for (Document& autre : gDocuments) {
        if (autre.nom == d.nom) {
            autre = d;
            return;
        }
    }
    gDocuments.push_back(d);
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    gComptes[{classe, id}]++;
    if (classe == C("Test")) {
        if (id == C("mode")) gMode = Code(Champ(e, keyDirectObject));
        if (id == C("cpte")) {
            int n = gComptes[{Code(Champ(e, C("evcl"))), Code(Champ(e, C("evid")))}];
            r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(n));
        }
        if (id == C("rtyp")) r.MetsParametre(keyDirectObject, DescripteurAE::Code(typeType, gDernierRtyp));
        if (id == C("docu")) AjouteDocument(e);
        return noErr;
    }
    if (gMode == C("mort")) _exit(3);
    if (gMode == C("jama")) {
        for (;;) pause();
    }
    if (gMode == C("lent")) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (gMode == C("tard")) {
        sigset_t usr1;
        sigemptyset(&usr1);
        sigaddset(&usr1, SIGUSR1);
        int recu = 0;
        sigwait(&usr1, &recu);
    }

    const DescripteurAE* direct = e.Parametre(keyDirectObject);
    if (classe == C("core") && id == C("getd")) {
        const DescripteurAE* rtyp = e.Parametre(C("rtyp"));
        gDernierRtyp = rtyp != nullptr ? Code(*rtyp) : typeNull;
        r.MetsParametre(keyDirectObject, Valeur(Resous(Champ(e, keyDirectObject)), gDernierRtyp));
    } else if (classe == C("core") && id == C("setd")) {
        Objet o = Resous(Champ(e, keyDirectObject));
        const DescripteurAE& data = Champ(e, C("data"));
        if (EstSelection(o) && o.parent.at(0).genre == Objet::Application) {
            if (data.Type() == typeNull) {
                gSelLongueur = 0;
            } else if (data.Type() == typeObjectSpecifier) {
                Selectionne(Resous(data));
            } else {
                throw errAECoercionFail;
            }
        } else if (o.genre == Objet::Propriete && o.propriete == C("pcnt") && EstSelection(o.parent.at(0))) {
            Objet s;
            s.genre = Objet::Texte;
            s.doc = 0;
            s.debut = gSelDebut;
            s.fin = gSelDebut + gSelLongueur - 1;
            Remplace(s, Texte(data));
            r.MetsParametre(keyDirectObject, data);
        } else if (EstSelection(o) && o.parent.at(0).genre == Objet::Document) {
            // The document's selection replaced by the text, which is then
            // the selection.
            Objet s;
            s.genre = Objet::Texte;
            s.doc = o.parent.at(0).doc;
            s.debut = gSelDebut;
            s.fin = gSelDebut + gSelLongueur - 1;
            const std::u16string t = Texte(data);
            Remplace(s, t);
            gSelLongueur = static_cast<long>(t.size());
        } else if (o.genre == Objet::Texte || o.genre == Objet::Document) {
            Remplace(o, Texte(data));
        } else {
            throw errAENoSuchObject;
        }
    } else if (classe == C("core") && id == C("cnte")) {
        Objet o = Resous(Champ(e, keyDirectObject));
        OSType kocl = Code(Champ(e, C("kocl")));
        long n = 0;
        if (o.genre == Objet::Application && (kocl == C("docu") || kocl == C("cwin"))) {
            n = static_cast<long>(gDocuments.size());
        } else if (kocl == C("cFtn") && o.genre == Objet::Document) {
            n = gDocuments[o.doc].notes;
        } else if (kocl == C("cha ") && o.genre != Objet::Application && o.genre != Objet::Propriete) {
            n = static_cast<long>(TexteDe(o).size());
        } else {
            throw errAENoSuchObject;
        }
        r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(n)));
    } else if (classe == C("core") && id == C("doex")) {
        bool existe = true;
        try {
            Objet o = Resous(Champ(e, keyDirectObject));
            if (o.genre == Objet::Texte) TexteDe(o);
        } catch (OSErr) {
            existe = false;
        }
        r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(existe));
    } else if (classe == C("misc") && id == C("slct")) {
        Selectionne(Resous(Champ(e, keyDirectObject)));
    } else if (classe == C("misc") && (id == C("dosc") || id == C("mvis") || id == C("actv"))) {
        (void)direct;
    } else if ((classe == C("ascr") && id == C("gdut")) || (classe == C("TePa") && id == C("SSrv"))) {
        // Nothing to load here.
    } else {
        return errAEEventNotHandled;
    }
    return noErr;
}

}  // namespace

int main()
{
    // SIGUSR1 is waited for, never delivered.
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, nullptr);
    std::u16string notes;
    for (int i = 0; i < 100; ++i) notes += u"abcdefghi ";
    gDocuments.push_back({"Lettre", u"Le 1er janvier, Paul écrit une lettre.", 5, 6, 1, {}});
    gDocuments.push_back({"Notes", notes, 0, -1, 0, {}});
    for (const char* classe : {"core", "misc", "ascr", "TePa", "Test"}) {
        for (const char* id : {"getd", "setd", "cnte", "doex", "slct", "dosc", "mvis", "gdut", "SSrv", "mode", "cpte",
                               "rtyp", "docu", "actv"}) {
            TableGestionnairesAE::Installe(C(classe), C(id), Traite);
        }
    }
    if (!PortEvenementsAE::Ouvre(Boucle::Principale())) {
        std::fprintf(stderr, "hote-scriptable: port d'événements impossible\n");
        return 1;
    }
    auto racine = std::make_shared<ObjetIPC>();
    racine->Ajoute("somme", [](std::vector<ValeurIPC>& a, const ContexteAppelIPC&) {
        if (a.size() != 2) throw std::invalid_argument("deux entiers attendus");
        int32_t x = a[0].EnEntier32(), y = a[1].EnEntier32();
        a[1] = ValeurIPC::Entier32(x * y);
        return ValeurIPC::Entier32(x + y);
    });
    racine->Ajoute("echo",
                   [](std::vector<ValeurIPC>& a, const ContexteAppelIPC&) { return a.empty() ? ValeurIPC() : a[0]; });
    auto service = ServiceIPC::Enregistre("essai-" + std::to_string(getpid()), racine, Boucle::Principale());
    if (!service) {
        std::fprintf(stderr, "hote-scriptable: service d'essai impossible\n");
        return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    Boucle::Courante().Tourne();
    return 0;
}
