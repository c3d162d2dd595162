// The text hosts' agents against their fakes in other processes
// (tests/hotes/hote-scriptable, tests/hotes/editeurs-texte):
//
// - BM_HotePour, BM_LocalPour: the scriptable agent's map over a text of
//   60,000 bytes (one character in a hundred gives two), once the positions
//   asked were met a first time: each ≤ 1 µs, against the plain read of an
//   entry of a vector of the same size (BM_LectureTableau).
// - BM_SynchroEditeur: a synchronisation of the text editors' agent over a
//   window of 30,000 characters (its length, its text in Unicode, its
//   length again): ≤ 20 ms, against one bare getd of the same text
//   (BM_GetdNu).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/RapportRatio.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/text/hosts/TexteurCarbon.h"
#include "connectors/text/hosts/TexteurScript.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace {

// Resolves a path of the build tree from the running executable rather than from the current
// directory, so the benchmark can be started from anywhere. Two parents are removed: /b/bench/prog
// with "tests/hotes/x" gives /b/tests/hotes/x. The programs must therefore keep this relative
// layout.
std::string Chemin(const char* relatif)
{
    std::filesystem::path moi = std::filesystem::read_symlink("/proc/self/exe");
    return (moi.parent_path().parent_path() / relatif).string();
}

// The process id goes in the low half of the serial number and the high half stays 0; the agents
// and the set-up events address the host by this value.
plat::ProcessSerialNumber Psn(const essai::HoteLance& h)
{
    return {0, static_cast<std::uint32_t>(h.Pid())};
}

// Waits for the reply, so a set-up event has been answered before the caller goes on to read the
// document it describes. The reply's content is dropped.
void Envoie(AppleEvent e)
{
    AppleEvent r;
    plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600);
}

// The scriptable host with the document "Long", and its agent prepared.
TexteurScript& AgentScript()
{
    // Started once and kept until exit, since the library may call a benchmark function several
    // times. It is constructed before the agent, so the agent is destroyed first, while the host
    // still exists.
    static essai::HoteLance hote(
        Chemin("tests/hotes/hote-scriptable/HoteScriptable.app/Contents/MacOS/hote-scriptable"));
    static std::unique_ptr<TexteurScript> agent = [] {
        std::u16string texte;
        // 59,500 UTF-16 units, of which 595 (i = 0, 100, 200...) are U+0133. Each of those
        // counting twice gives 59,500 + 595 = 60,095, just above the 60,000 that BM_HotePour
        // requires.
        for (int i = 0; texte.size() < 59500; ++i)
            texte += i % 100 == 0 ? u'\u0133' : static_cast<char16_t>(u'a' + i % 26);
        AEDesc cible;
        UtilAE::CreeAdresseClient(Psn(hote), cible);
        AppleEvent e = AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar("docu"), cible);
        e.MetsParametre(plat::CodeQuatreCar("pnam"), AEDesc::Texte(plat::typeUTF8Text, "Long"));
        AEDesc t;
        UtilAE::CreeDescUniTexte(UniChaine(texte.data(), static_cast<int>(texte.size())), t);
        e.MetsParametre(plat::CodeQuatreCar("ctxt"), t);
        e.MetsParametre(plat::CodeQuatreCar("Supr"), AEDesc::Liste());
        Envoie(e);
        auto a = std::make_unique<TexteurScript>();
        // The name must match the "pnam" sent above, and the document must already exist in the
        // host, hence the event first.
        a->Initialise(Psn(hote), "Long");
        a->InitPourCorrecteur();
        return a;
    }();
    return *agent;
}

// Stride between the positions asked, shared by the three read benchmarks so that none of them
// walks neighbouring entries. Being prime, it shares no factor with the 60,000 positions of
// BM_LectureTableau.
constexpr std::int32_t kPas = 997;

void BM_HotePour(benchmark::State& state)
{
    TexteurScript& agent = AgentScript();
    const std::int32_t fin = agent.maFinDocument;
    // Also catches a set-up that did not take: a missing or shortened document would give
    // flattering figures.
    if (fin < 60000) {
        state.SkipWithError("texte trop court");
        return;
    }
    std::vector<std::int32_t> positions;
    for (std::int32_t p = 1; p <= fin; p += kPas) positions.push_back(p);
    // First meeting of each position, outside the timing; the loop below then measures repeated
    // look-ups only.
    for (std::int32_t p : positions) agent.HotePour(p);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(agent.HotePour(positions[i]));
        if (++i == positions.size()) i = 0;
    }
}
BENCHMARK(BM_HotePour)->Unit(benchmark::kNanosecond);

// The inverse direction of BM_HotePour: positions run over the host's length, not the agent's
// maFinDocument, as the two counts differ wherever a character gives two.
void BM_LocalPour(benchmark::State& state)
{
    TexteurScript& agent = AgentScript();
    std::vector<std::int32_t> positions;
    for (std::int32_t h = 1; h <= agent.DonneLongueurHote(); h += kPas) positions.push_back(h);
    for (std::int32_t h : positions) agent.LocalPour(h);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(agent.LocalPour(positions[i]));
        if (++i == positions.size()) i = 0;
    }
}
BENCHMARK(BM_LocalPour)->Unit(benchmark::kNanosecond);

void BM_LectureTableau(benchmark::State& state)
{
    // One entry more than 60,000, because positions start at 1 and index 60,000 must be valid.
    std::vector<std::int64_t> entrees(60001);
    // An offset growing by one every hundred entries, like the text's; position 998 reads 9 and
    // yields 989.
    for (std::size_t i = 0; i < entrees.size(); ++i) entrees[i] = static_cast<std::int64_t>(i / 100);
    std::size_t p = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(static_cast<std::int64_t>(p) - entrees[p]);
        p += kPas;
        // Subtracts 60,000, which keeps p within 1 to 60,000: 60,814 becomes 814. With a stride of
        // 997 every one of these indices is read before any repeats.
        if (p >= entrees.size()) p -= entrees.size() - 1;
    }
}
BENCHMARK(BM_LectureTableau)->Unit(benchmark::kNanosecond);

// The editor with one window of 30,000 characters.
essai::HoteLance& Editeur()
{
    // Builds a temporary application bundle around a copy of the fake editor, so that the process
    // runs beside an Info.plist carrying a signature and a version. The signature there and the
    // argument given to the host below are the same code.
    static const std::string dossier = [] {
        char modele[] = "/tmp/banc-editeur-XXXXXX";
        if (mkdtemp(modele) == nullptr) return std::string();
        const std::string paquet = std::string(modele) + "/Editeur.app";
        std::filesystem::create_directories(paquet + "/Contents/MacOS");
        if (FILE* f = std::fopen((paquet + "/Contents/Info.plist").c_str(), "w")) {
            std::fputs(
                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleSignature</key><string>!Rch"
                "</string><key>CFBundleShortVersionString</key><string>4.0</string></dict></plist>\n",
                f);
            std::fclose(f);
        }
        std::filesystem::copy_file(Chemin("tests/hotes/editeurs-texte/editeurs-texte"),
                                   paquet + "/Contents/MacOS/editeurs-texte");
        return std::string(modele);
    }();
    static essai::HoteLance hote(dossier + "/Editeur.app/Contents/MacOS/editeurs-texte", {"!Rch"});
    static const bool pret = [] {
        std::string texte;
        while (texte.size() < 30000) texte += "Le chat dort sur le tapis. ";
        // The sentence has 27 characters, so the loop stops at 30,024 and the excess is cut. The
        // text is ASCII, so bytes and characters agree with the 30,000 checked in
        // BM_SynchroEditeur.
        texte.resize(30000);
        AEDesc cible;
        UtilAE::CreeAdresseClient(Psn(hote), cible);
        AppleEvent e = AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar("etat"), cible);
        // Parallel lists: the same rank in each describes one window, here a single one with its
        // name, id and text.
        AEDesc noms = AEDesc::Liste(), ids = AEDesc::Liste(), txts = AEDesc::Liste();
        noms.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, "Long.txt"));
        ids.MetsItem(0, AEDesc::Entier32(5));
        txts.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, texte));
        e.MetsParametre(plat::CodeQuatreCar("noms"), noms);
        // The trailing space belongs to the code, which needs four characters.
        e.MetsParametre(plat::CodeQuatreCar("ids "), ids);
        e.MetsParametre(plat::CodeQuatreCar("txts"), txts);
        Envoie(e);
        // Registered after dossier and hote are constructed, so it runs before either is destroyed
        // and the path is still valid. The error_code form reports a failed removal without
        // throwing, which would end the process from an exit handler.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dossier, ec);
        });
        return true;
    }();
    (void)pret;
    return hote;
}

void BM_SynchroEditeur(benchmark::State& state)
{
    essai::HoteLance& hote = Editeur();
    TexteurCarbon agent(TexteurCarbon::kEditeurLibre);
    agent.Initialise(Psn(hote));
    agent.InitPourCorrecteur();
    // Proves that the agent read the whole window before anything is timed.
    if (agent.maFinDocument != 30000) {
        state.SkipWithError("fenêtre illisible");
        return;
    }
    for (auto _ : state) {
        agent.Suspends();
        agent.SynchronisePositions();
        benchmark::DoNotOptimize(agent.maFinDocument);
    }
}
BENCHMARK(BM_SynchroEditeur)->Unit(benchmark::kMillisecond);

void BM_GetdNu(benchmark::State& state)
{
    essai::HoteLance& hote = Editeur();
    AEDesc cible, fenetre, texte, nul;
    UtilAE::CreeAdresseClient(Psn(hote), cible);
    // The null container stands for the application itself: window 1 of it, then all the text of
    // that window. The specifier is built once, outside the timing.
    UtilAE::CreeSpecIndex(1, plat::CodeQuatreCar("cwin"), nul, fenetre);
    UtilAE::CreeSpecAbsolu(plat::CodeQuatreCar("all "), plat::CodeQuatreCar("ctxt"), fenetre, texte);
    for (auto _ : state) {
        // The event is made anew for each request, so the figure covers building, sending and
        // reading the reply.
        StAppleEvent ae(plat::CodeQuatreCar("core"), plat::CodeQuatreCar("getd"), cible);
        ae.AjouteParametre(plat::keyDirectObject, texte);
        ae.AjouteParametre(plat::CodeQuatreCar("rtyp"), AEDesc::Code(plat::typeType, plat::typeUnicodeText));
        AEDesc r;
        // The wildcard takes the reply in whatever type it comes, so no conversion is asked for
        // here.
        ae.EnvoieEtLisReponse(plat::typeWildCard, r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_GetdNu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    // Read only after Lance has run the benchmarks. A time may be absent, for instance when a
    // filter left its benchmark out: a missing subject skips its line, while a missing reference
    // prints a ratio of 0.0.
    const auto lecture = rapporteur.TempsFonction("BM_LectureTableau");
    for (const char* nom : {"BM_HotePour", "BM_LocalPour"}) {
        if (const auto t = rapporteur.TempsFonction(nom))
            std::printf("%s: %.0f ns (goal 1000 ns), %.1f× the vector's entry\n", nom, *t,
                        rapport_ratio::Ratio(t, lecture).value_or(0));
    }
    if (const auto t = rapporteur.TempsFonction("BM_SynchroEditeur"))
        std::printf("BM_SynchroEditeur: %.2f ms (goal 20 ms), %.1f× one bare getd of the text\n", *t,
                    rapport_ratio::Ratio(t, rapporteur.TempsFonction("BM_GetdNu")).value_or(0));
    return 0;
}
