/*
 * Turns each message into one dated line and appends it to a file that is opened and closed again
 * for that line. Log reads the two settings under the lock but writes to the file after releasing
 * it, so a slow disk does not hold up a thread that changes them. The shared log creates its file
 * when it is first asked for, and the caller is not told of a failure.
 */
#include "integration/trousse/IALog_.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/sys/Dossiers.h"

extern char* program_invocation_short_name;

namespace integ {

namespace {

bool EcrisTout(int fd, const std::string& ligne)
{
    // One write carries the whole line in append mode; a short write (a
    // full disk) is not retried, since a second write could land after
    // another writer's line.
    const ssize_t ecrit = ::write(fd, ligne.data(), ligne.size());
    return ecrit == static_cast<ssize_t>(ligne.size());
}

}  // namespace

IALog_& IALog_::Partagee()
{
    static IALog_ partagee;
    return partagee;
}

IALog_::IALog_()
{
    const std::string etat = plat::DossierEtatUtilisateurReel();
    // Without a state folder the path stays empty. CreeFichier and Log both return on an empty
    // path, so lines meant for the file are dropped until MetsChemin names one.
    if (!etat.empty()) monChemin = etat + "/elvorin/integrateurapp.log";
    CreeFichier(monChemin);
}

void IALog_::CreeFichier(const std::string& chemin)
{
    if (chemin.empty()) return;
    struct stat st {};
    if (::stat(chemin.c_str(), &st) == 0) return;
    std::error_code ec;
    const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
    std::filesystem::create_directories(dossier, ec);
    // O_EXCL fails if another process made the file since the stat above, so the mode and owner
    // below are set by its creator alone.
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // The umask must not take the reading from the others: the file is the
    // user's log whoever made it.
    (void)::fchmod(fd, 0644);
    // With mode 0644 only the owner may write: a file left to the administrator would refuse the
    // user's own later lines. The -1 leaves the group as it is.
    if (::geteuid() != plat::UtilisateurReel()) (void)::fchown(fd, plat::UtilisateurReel(), static_cast<gid_t>(-1));
    ::close(fd);
}

std::string IALog_::Ligne(std::string_view message)
{
    char date[32];
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&maintenant, &local);
    const size_t n = std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    std::string ligne(date, n);
    ligne += '[';
    ligne += program_invocation_short_name != nullptr ? program_invocation_short_name : "";
    ligne += "] ";
    ligne += message;
    ligne += '\n';
    return ligne;
}

void IALog_::Log(std::string_view message)
{
    const std::string ligne = Ligne(message);
    std::string chemin;
    {
        std::lock_guard<std::mutex> verrou(monVerrou);
        if (ecritSurStdErr) {
            (void)EcrisTout(STDERR_FILENO, ligne);
            return;
        }
        // Copied under the lock, since MetsChemin may replace the string while the line is being
        // written.
        chemin = monChemin;
    }
    if (chemin.empty()) return;
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    (void)EcrisTout(fd, ligne);
    ::close(fd);
}

void IALog_::MetsChemin(const std::string& chemin)
{
    CreeFichier(chemin);
    std::lock_guard<std::mutex> verrou(monVerrou);
    monChemin = chemin;
}

void IALog_::MetsEcritSurStdErr(bool oui)
{
    std::lock_guard<std::mutex> verrou(monVerrou);
    ecritSurStdErr = oui;
}

std::string IALog_::Chemin() const
{
    std::lock_guard<std::mutex> verrou(monVerrou);
    return monChemin;
}

}  // namespace integ
