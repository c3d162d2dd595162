// The constructor of bdx::TamponMemoire that loads a whole file.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/text/TamponMemoire.h"
#include "base/text/UniChemin.h"

namespace bdx {

TamponMemoire::TamponMemoire(const ::UniChemin& chemin)
    : maPosition(0), maFinDonnees(0), maCapacite(0), monTampon(nullptr), monTamponEmprunte(false)
{
    // The content is taken whole, from the start, without looking for a
    // byte-order mark; an unreadable or empty file leaves the buffer empty.
    const int fd = ::open(chemin.DonneUTF8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    std::vector<unsigned char> contenu;
    unsigned char morceau[65536];
    for (;;) {
        const ssize_t n = ::read(fd, morceau, sizeof morceau);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return;
        }
        if (n == 0) break;
        contenu.insert(contenu.end(), morceau, morceau + n);
    }
    ::close(fd);
    if (contenu.empty()) return;
    // One more byte holds a 0 after the content, so it also reads as a C text.
    monTampon = new unsigned char[contenu.size() + 1];
    std::copy(contenu.begin(), contenu.end(), monTampon);
    monTampon[contenu.size()] = 0;
    maCapacite = static_cast<long>(contenu.size());
    maFinDonnees = maCapacite;
}

}  // namespace bdx
