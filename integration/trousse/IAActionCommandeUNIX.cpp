#include "integration/trousse/IAActionCommandeUNIX.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/ProcessusFils.h"
#include "platform/runloop/Boucle.h"

namespace integ {

namespace {

// A descriptor that becomes readable when the process ends; -1 where the
// kernel has none (the end is then polled).
int OuvrePidfd(pid_t pid)
{
#ifdef SYS_pidfd_open
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    return static_cast<int>(fd);
#else
    (void)pid;
    return -1;
#endif
}

void NonBloquant(int fd)
{
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

std::unique_ptr<IAActionCommandeUNIX> IAActionCommandeUNIX::ActionAvecCommande(
    std::string commande, Arguments arguments, std::optional<std::string> repertoireCourant,
    std::optional<plat::ValeurPref> environnement)
{
    return std::make_unique<IAActionCommandeUNIX>(std::move(repertoireCourant), std::move(commande),
                                                  std::move(arguments), std::move(environnement));
}

IAActionCommandeUNIX::IAActionCommandeUNIX(std::optional<std::string> repertoireCourant, std::string commande,
                                           Arguments arguments, std::optional<plat::ValeurPref> environnement)
    : monRepertoireCourant(std::move(repertoireCourant)),
      maCommande(std::move(commande)),
      mesArguments(std::move(arguments)),
      monEnvironnement(std::move(environnement))
{}

bool IAActionCommandeUNIX::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionCommandeUNIX - executeAvecVariables:" + DecrisValeur(variables));

    ProcessusFils::Lancement lancement;
    const std::optional<std::string> programme = TrouveCheminSelonExpReg(ChaineSelonVariables(maCommande, variables));
    if (!programme) {
        log.Log("Exception durant l'execution (ErreurLancement) : la commande " +
                ChaineSelonVariables(maCommande, variables) + " ne nomme aucun programme");
        return false;
    }
    lancement.programme = *programme;
    std::string ligneArguments;
    if (mesArguments) {
        for (const std::string& argument : *mesArguments) {
            const std::string substitue = ChaineSelonVariables(argument, variables);
            lancement.arguments.push_back(TrouveCheminSelonExpReg(ExpandeTilde(substitue)).value_or(substitue));
            if (!ligneArguments.empty()) ligneArguments += ' ';
            ligneArguments += lancement.arguments.back();
        }
    }
    if (monRepertoireCourant) lancement.dossierCourant = ChaineSelonVariables(*monRepertoireCourant, variables);
    if (monEnvironnement) {
        lancement.environnement.emplace();
        const plat::ValeurPref env = DictSelonVariables(*monEnvironnement, variables);
        for (const auto& [nom, valeur] : env.DonneDictionnaire())
            lancement.environnement->emplace_back(nom, valeur.DonneChaine());
    }
    log.Log("Execution de " + lancement.programme + " " + ligneArguments);

    ProcessusFils fils;
    std::string raison;
    if (!fils.Lance(lancement, raison)) {
        log.Log("Exception durant l'execution (ErreurLancement) : " + raison);
        return false;
    }
    NonBloquant(fils.FdSortie());
    NonBloquant(fils.FdErreur());

    plat::Boucle& boucle = plat::Boucle::Courante();
    std::vector<plat::Boucle::IdSource> sources;
    for (int q = 0; q < 2; ++q) {
        const int fd = q == 0 ? fils.FdSortie() : fils.FdErreur();
        sources.push_back(boucle.AjouteSourceFd(fd, POLLIN, [&fils, &boucle, &sources, q](int, short) {
            if (!fils.LisPret(q)) boucle.RetireSourceFd(sources[static_cast<size_t>(q)]);
        }));
    }
    const int pidfd = OuvrePidfd(fils.Pid());
    plat::Boucle::IdSource sourceFin = 0;
    plat::Boucle::IdMinuterie sondeFin = 0;
    if (pidfd >= 0) {
        sourceFin = boucle.AjouteSourceFd(pidfd, POLLIN, [&fils](int, short) { fils.Termine(false); });
    } else {
        sondeFin = boucle.AjouteMinuterie(std::chrono::milliseconds(10), std::chrono::milliseconds(10),
                                          [&fils] { fils.Termine(false); });
    }
    bool expire = false;
    plat::Boucle::IdMinuterie tueur = 0;
    const plat::Boucle::IdMinuterie minuterie = boucle.ExecuteApres(monDelai, [&] {
        // The time-out: asked to end, then killed a second later.
        expire = true;
        log.Log("Temps expire");
        fils.Signale(SIGTERM);
        tueur = boucle.ExecuteApres(std::chrono::seconds(1), [&fils] { fils.Signale(SIGKILL); });
    });
    boucle.TourneJusquaSansPilote([&fils] { return fils.Termine(false) && fils.PipesFermes(); },
                                  monDelai + std::chrono::seconds(5));
    if (!fils.Termine(false)) {
        // The loop ran out before the end (a program that ignores both
        // signals cannot; a stopped loop can): it is killed and reaped.
        expire = true;
        fils.Signale(SIGKILL);
        fils.Termine(true);
    }
    boucle.AnnuleMinuterie(minuterie);
    if (tueur) boucle.AnnuleMinuterie(tueur);
    if (sondeFin) boucle.AnnuleMinuterie(sondeFin);
    if (sourceFin) boucle.RetireSourceFd(sourceFin);
    if (pidfd >= 0) ::close(pidfd);
    for (plat::Boucle::IdSource s : sources) boucle.RetireSourceFd(s);
    // What the program's children still hold open is read while it is ready.
    for (int q = 0; q < 2; ++q) {
        const int fd = q == 0 ? fils.FdSortie() : fils.FdErreur();
        pollfd p{fd, POLLIN, 0};
        while (fd >= 0 && ::poll(&p, 1, 0) > 0 && fils.LisPret(q)) {
        }
    }

    log.Log("Statut : " + std::to_string(fils.Statut()));
    if (!fils.sortie.empty()) log.Log("=== stdout ===\n" + fils.sortie + "\n=== ====== ===");
    if (!fils.erreur.empty()) log.Log("=== stderr ===\n" + fils.erreur + "\n=== ====== ===");
    return !expire;
}

std::unique_ptr<IAAction> IAActionCommandeUNIX::Copie() const
{
    auto copie =
        std::make_unique<IAActionCommandeUNIX>(monRepertoireCourant, maCommande, mesArguments, monEnvironnement);
    copie->monDelai = monDelai;
    return copie;
}

void IAActionCommandeUNIX::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    EcrisChaineOuRien(archive, monRepertoireCourant);
    archive.EcrisChaine(maCommande);
    if (mesArguments) {
        plat::ValeurPref::Tableau t;
        for (const std::string& a : *mesArguments) t.push_back(plat::ValeurPref::Chaine(a));
        EcrisValeurChaines(archive, plat::ValeurPref::DeTableau(std::move(t)));
    } else {
        archive.EcrisRien();
    }
    if (monEnvironnement) {
        EcrisValeurChaines(archive, *monEnvironnement);
    } else {
        archive.EcrisRien();
    }
}

std::unique_ptr<IAAction> IAActionCommandeUNIX::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    std::optional<std::string> dossier;
    if (!LisChaineOuRien(lecture, dossier)) return nullptr;
    const auto commande = lecture.LisChaine();
    if (!commande) return nullptr;
    Arguments arguments;
    if (!lecture.LisRien()) {
        plat::ValeurPref t;
        if (!LisValeurChaines(lecture, t) || !t.EstTableau()) return nullptr;
        arguments.emplace();
        for (const plat::ValeurPref& a : t.DonneTableau()) arguments->push_back(a.DonneChaine());
    }
    std::optional<plat::ValeurPref> environnement;
    if (!lecture.LisRien()) {
        plat::ValeurPref d;
        if (!LisValeurChaines(lecture, d) || !d.EstDictionnaire()) return nullptr;
        environnement = std::move(d);
    }
    return std::make_unique<IAActionCommandeUNIX>(std::move(dossier), *commande, std::move(arguments),
                                                  std::move(environnement));
}

void IAActionCommandeUNIX::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    EcrisCleOptionnelle(archive, "repertoireCourant", monRepertoireCourant);
    archive.EcrisChaine("commande", maCommande);
    if (mesArguments) {
        plat::ValeurPref::Tableau t;
        for (const std::string& a : *mesArguments) t.push_back(plat::ValeurPref::Chaine(a));
        archive.EcrisValeur("arguments", plat::ValeurPref::DeTableau(std::move(t)));
    }
    if (monEnvironnement)
        archive.EcrisValeur("environnement", DictSelonVariables(*monEnvironnement, plat::ValeurPref::DeDictionnaire()));
}

std::unique_ptr<IAAction> IAActionCommandeUNIX::LisCles(const plat::ArchiveCles& archive)
{
    const auto commande = archive.LisChaine("commande");
    if (!commande) return nullptr;
    Arguments arguments;
    if (const plat::ValeurPref* t = archive.LisValeur("arguments")) {
        if (!t->EstTableau()) return nullptr;
        arguments.emplace();
        for (const plat::ValeurPref& a : t->DonneTableau()) {
            if (!a.EstChaine()) return nullptr;
            arguments->push_back(a.DonneChaine());
        }
    }
    std::optional<plat::ValeurPref> environnement;
    if (const plat::ValeurPref* d = archive.LisValeur("environnement")) {
        if (!d->EstDictionnaire()) return nullptr;
        environnement = DictSelonVariables(*d, plat::ValeurPref::DeDictionnaire());
    }
    return std::make_unique<IAActionCommandeUNIX>(archive.LisChaine("repertoireCourant"), *commande,
                                                  std::move(arguments), std::move(environnement));
}

}  // namespace integ
