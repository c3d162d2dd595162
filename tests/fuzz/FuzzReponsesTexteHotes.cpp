// Any answer of a text host to the three agents that read the text of
// scriptable applications, of text editors and of word-services hosts.
// The host is this process itself, its events served by handlers that
// answer from the input: each answer takes one byte for its kind ('TEXT'
// of the next byte's count of bytes, an integer, Unicode text, an error, a
// list of specifiers or of other values, "msng", nothing) and its bytes; an
// input used up answers -1728. The agents are then prepared, read, asked
// for positions and liveness and made to write; the batch's direct
// parameter comes from the input too.
//
// What must hold: the local texts and map stay within what was read (the
// host character of a byte is never past the host's length), a word kept
// for the tools is at most 100 bytes, the preparation of a batch answers 0,
// 1 or 2, and a type other than the one asked gives the defaults.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/text/hosts/TexteurCarbon.h"
#include "connectors/text/hosts/TexteurScript.h"
#include "connectors/text/hosts/TexteurWS.h"
#include "platform/appleevents/DesignateursAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

struct Lecture {
    const std::uint8_t* p = nullptr;
    std::size_t n = 0;
    bool Fini() const { return n == 0; }
    std::uint8_t Octet()
    {
        if (n == 0) return 0;
        --n;
        return *p++;
    }
    std::string Octets(std::size_t k)
    {
        k = std::min(k, n);
        std::string s(reinterpret_cast<const char*>(p), k);
        p += k;
        n -= k;
        return s;
    }
};

Lecture& Entree()
{
    static Lecture l;
    return l;
}

AEDesc Specificateur(Lecture& l)
{
    const std::string nom = l.Octets(l.Octet() % 8);
    return plat::DesignateursAE::CreeSpecObjet(C("docu"), AEDesc(), plat::formName, AEDesc::Texte(plat::typeChar, nom));
}

// A value made from the input.
AEDesc Valeur(Lecture& l)
{
    switch (l.Octet() % 8) {
        case 0: return AEDesc::Texte(plat::typeChar, l.Octets(l.Octet()));
        case 1: {
            const std::string o = l.Octets(4);
            std::int32_t v = 0;
            std::memcpy(&v, o.data(), o.size());
            return AEDesc::Entier32(v);
        }
        case 2: {
            std::string o = l.Octets(l.Octet() & 0xFE);
            return AEDesc(plat::typeUnicodeText, std::vector<std::uint8_t>(o.begin(), o.end()));
        }
        case 3: return AEDesc::Code(plat::typeType, C("msng"));
        case 4: {
            AEDesc liste = AEDesc::Liste();
            for (int i = l.Octet() % 4; i > 0; --i) liste.MetsItem(0, l.Octet() % 2 ? Specificateur(l) : Valeur(l));
            return liste;
        }
        case 5: return Specificateur(l);
        case 6: return AEDesc::Booleen(l.Octet() % 2 == 1);
        default: return AEDesc();
    }
}

plat::OSErr Reponds(const AEDesc&, AEDesc& reponse)
{
    Lecture& l = Entree();
    if (l.Fini()) return -1728;
    const std::uint8_t genre = l.Octet();
    if (genre % 5 == 0) {
        static constexpr plat::OSErr kErreurs[] = {-1701, -1728, -1700, -108, -906, -600};
        const plat::OSErr e = kErreurs[l.Octet() % 6];
        reponse.MetsParametre(plat::keyErrorNumber, AEDesc::Entier16(e));
        return e;
    }
    if (genre % 5 == 1) return plat::noErr;  // no value
    reponse.MetsParametre(plat::keyDirectObject, Valeur(l));
    return plat::noErr;
}

class Silence : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte&) override { return TypesDialogue::kBoutonNon; }
};

void Installe()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    static Silence silence;
    InstalleServiceAlertes(&silence);
    for (const char* classe : {"core", "misc"})
        for (const char* id : {"getd", "setd", "cnte", "slct", "dosc", "actv"})
            plat::TableGestionnairesAE::Installe(C(classe), C(id), Reponds);
    UtilAE::sDelaiMaxAE = 10;
}

const plat::ProcessSerialNumber kIci{0, plat::kCurrentProcess};

void Script()
{
    TexteurScript agent;
    agent.Initialise(kIci, "Doc");
    agent.InitPourCorrecteur();
    const std::int32_t fin = agent.maFinDocument;
    FUZZ_VERIFIE(fin >= 0 && fin == agent.DonneLongueurLocaleTotale());
    FUZZ_VERIFIE(static_cast<std::int64_t>(fin) <=
                 static_cast<std::int64_t>(agent.DonneLongueurHote()) * TexteurScript::kOctetsParCaractere);
    for (std::int32_t p : {1, fin / 2, fin}) {
        const std::int32_t h = agent.HotePour(p);
        FUZZ_VERIFIE(h >= 0 && h <= std::max(agent.DonneLongueurHote(), 0));
    }
    UniChaine bloc;
    agent.DonneBloc(0, fin, bloc);
    FUZZ_VERIFIE(bloc.Longueur() <= fin);
    char tampon[16];
    FUZZ_VERIFIE(agent.CopieTexte(0, fin, tampon, sizeof tampon) < static_cast<std::int32_t>(sizeof tampon));
    agent.CorrigeDansTexteur(fin / 3, fin / 2, -1, 1, UniChaine("x", UniChaine::kCodageUTF8), false);
    agent.SynchronisePositions();
    FUZZ_VERIFIE(agent.maFinDocument == agent.DonneLongueurLocaleTotale());
    agent.SelectionneIntervalle(0, agent.maFinDocument, -1);
    (void)agent.DocEstMort();
}

void Carbon(std::uint8_t sorte)
{
    static constexpr std::uint8_t kSortes[] = {11, 12, 14, 15, 25};
    TexteurCarbon agent(kSortes[sorte % 5]);
    agent.Initialise(kIci);
    agent.InitPourCorrecteur();
    const std::int32_t n = static_cast<std::int32_t>(std::strlen(agent.DonneTampon()));
    FUZZ_VERIFIE(n == 0 || n < agent.DonneTailleTampon());
    UniChaine bloc;
    agent.DonneBloc(0, n, bloc);
    UniChaine selection;
    agent.LisSelection(selection);
    agent.MemoriseSelection(selection.PreteCString(UniChaine::kCodageMacRoman));
    FUZZ_VERIFIE(std::strlen(agent.DonneSelectionMemorisee()) <= TexteurCarbon::kTailleSelection);
    agent.CorrigeDansTexteur(0, 0, -1, 1, UniChaine("x", UniChaine::kCodageUTF8), false);
    FUZZ_VERIFIE(std::strlen(agent.DonneTampon()) < static_cast<std::size_t>(std::max(agent.DonneTailleTampon(), 1)));
    (void)agent.DocEstMort();
}

void Lot(std::uint8_t sorte)
{
    static constexpr std::uint8_t kSortes[] = {3, 4, 5, 6, 7, 9, 10, 13};
    TexteurWS agent(kSortes[sorte % 8]);
    AEDesc ici;
    UtilAE::CreeAdresseClient(kIci, ici);
    AppleEvent lot = AEDesc::Evenement(C("WSrv"), C("Btch"), ici);
    lot.MetsParametre(plat::keyDirectObject, Valeur(Entree()));
    lot.MetsAttribut(plat::keyAddressAttr,
                     AEDesc(plat::typeProcessSerialNumber, std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 2}));
    if (agent.AccepteLot(lot) != plat::noErr) return;
    const int r = agent.PrepareObjetSuivant();
    FUZZ_VERIFIE(r >= 0 && r <= 2);
    FUZZ_VERIFIE(std::strlen(agent.DonneMotObjet()) <= TexteurWS::kTailleMot);
    FUZZ_VERIFIE(std::strlen(agent.DonneMotSelectionne()) <= TexteurWS::kTailleMot);
    UniChaine bloc;
    agent.DonneBloc(0, agent.maFinDocument, bloc);
    agent.CorrigeDansTexteur(0, 1, -1, 0, UniChaine("x", UniChaine::kCodageUTF8), false);
    agent.SelectionneMot(0, 1);
    (void)agent.DocEstMort();
}

}  // namespace

namespace fuzz {

std::vector<Octets> GrainesFuzz()
{
    auto texte = [](const std::string& s) {
        Octets o = {2, 0, static_cast<std::uint8_t>(s.size())};
        o.insert(o.end(), s.begin(), s.end());
        return o;
    };
    std::vector<Octets> graines;
    for (std::uint8_t agent = 0; agent < 3; ++agent) {
        Octets o = {agent, 1};
        // A count, a slice, a selection.
        for (const Octets& r : {Octets{2, 1, 12, 0, 0, 0}, texte("Le chat dort"), Octets{2, 1, 3, 0, 0, 0},
                                texte("chat"), Octets{0, 0}, Octets{2, 3}})
            o.insert(o.end(), r.begin(), r.end());
        graines.push_back(o);
    }
    // A batch of two documents.
    graines.push_back(Octets{2, 3, 4, 2, 1, 5, 3, 'D', 'o', 'c', 1, 5, 1, 'X'});
    return graines;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    Installe();
    if (taille < 2) return 0;
    Lecture& l = Entree();
    l.p = donnees + 2;
    l.n = taille - 2;
    try {
        switch (donnees[0] % 3) {
            case 0: Script(); break;
            case 1: Carbon(donnees[1]); break;
            default: Lot(donnees[1]); break;
        }
    } catch (...) {
        // An agent's errors reach no further than its caller.
    }
    return 0;
}
