"""The browsers driven for the extension's tests, with Python's standard
library only.

- Chromium through Debian's chromedriver (the W3C WebDriver protocol over
  HTTP): headless, the extension's folder loaded unpacked, a temporary
  user-data-dir holding the native-messaging manifest.
- Firefox ESR through Marionette (its own protocol: "length:json" frames
  over TCP): headless, a temporary profile, the extension installed as a
  temporary add-on, the native-messaging manifest in the temporary HOME.

Both browsers' native host is the scripted host (hote_scripte.py), which
forwards every message between the browser and the test over a loopback
socket (HoteScripte here): the test sends the native side's requests and
reads the extension's answers.

The loopback HTTP server (ServeurPages) serves the fixture folder.
"""

import base64
import http.server
import json
import os
import shutil
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

ICI = os.path.dirname(os.path.abspath(__file__))
NOM_NATIF_CHROMIUM = "fr.elvorin.pair.chromium"
NOM_NATIF_FIREFOX = "fr.elvorin.pair.firefox"
NOM_NATIF_THUNDERBIRD = "fr.elvorin.pair.thunderbird"
ID_CHROMIUM = "bcmfeikeanckpmlilncgingfkagknaml"
ID_FIREFOX = "connecteur@elvorin.fr"


def port_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def attends(condition, delai=10.0, pas=0.05, quoi="condition"):
    fin = time.time() + delai
    while time.time() < fin:
        valeur = condition()
        if valeur:
            return valeur
        time.sleep(pas)
    raise TimeoutError("attente dépassée : " + quoi)


class ServeurPages:
    """The fixture pages on 127.0.0.1, in a thread."""

    def __init__(self, dossier, extension=None):
        """`extension`: a folder served under /extension/ (the editors'
        scripts, loaded into a page by the tests that call them directly)."""
        dossier = os.path.abspath(dossier)

        class Gestionnaire(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *a, **k):
                super().__init__(*a, directory=dossier, **k)

            def translate_path(self, chemin):
                if extension and chemin.startswith("/extension/"):
                    relatif = os.path.normpath(chemin[len("/extension/"):].split("?")[0]).lstrip("/")
                    if relatif.startswith(".."):
                        return os.path.join(dossier, "absent")
                    return os.path.join(extension, relatif)
                return super().translate_path(chemin)

            def log_message(self, *a):
                pass

        self.serveur = socketserver.ThreadingTCPServer(("127.0.0.1", 0), Gestionnaire)
        self.serveur.daemon_threads = True
        self.port = self.serveur.server_address[1]
        threading.Thread(target=self.serveur.serve_forever, daemon=True).start()

    def url(self, chemin):
        return "http://127.0.0.1:%d/%s" % (self.port, chemin)

    def arrete(self):
        self.serveur.shutdown()
        self.serveur.server_close()


class HoteScripte:
    """The test's end of the scripted native host: accepts the host's
    connection, records what the extension sends, sends requests."""

    def __init__(self):
        self.ecoute = socket.socket()
        self.ecoute.bind(("127.0.0.1", 0))
        self.ecoute.listen(4)
        self.port = self.ecoute.getsockname()[1]
        self.recus = []
        self.verrou = threading.Condition()
        self.connexion = None
        threading.Thread(target=self._accepte, daemon=True).start()

    def _accepte(self):
        while True:
            try:
                c, _ = self.ecoute.accept()
            except OSError:
                return
            with self.verrou:
                self.connexion = c
                self.verrou.notify_all()
            threading.Thread(target=self._lis, args=(c,), daemon=True).start()

    def _lis(self, c):
        tampon = b""
        while True:
            try:
                bloc = c.recv(1 << 20)
            except OSError:
                bloc = b""
            if not bloc:
                with self.verrou:
                    if self.connexion is c:
                        self.connexion = None
                    self.verrou.notify_all()
                return
            tampon += bloc
            while b"\n" in tampon:
                ligne, tampon = tampon.split(b"\n", 1)
                with self.verrou:
                    self.recus.append(json.loads(ligne))
                    self.verrou.notify_all()

    def programme(self, dossier):
        """Writes the host program the manifest names: python3 on the
        scripted host, this port baked in."""
        chemin = os.path.join(dossier, "hote-scripte")
        with open(chemin, "w") as f:
            f.write("#!/bin/sh\nexec %s %s %d \"$@\"\n" % (sys.executable, os.path.join(ICI, "hote_scripte.py"), self.port))
        os.chmod(chemin, 0o755)
        return chemin

    def connecte(self, delai=20.0):
        with self.verrou:
            self.verrou.wait_for(lambda: self.connexion is not None, delai)
            return self.connexion is not None

    def envoie(self, message):
        with self.verrou:
            self.verrou.wait_for(lambda: self.connexion is not None, 20.0)
            c = self.connexion
        if c is None:
            raise RuntimeError("l'extension n'a pas lancé l'hôte natif")
        c.sendall(json.dumps(message).encode() + b"\n")

    def attends(self, predicat, delai=10.0):
        """The first message received since `depuis` that the predicate
        accepts (waiting for it)."""
        with self.verrou:
            ok = self.verrou.wait_for(lambda: any(predicat(m) for m in self.recus), delai)
            if not ok:
                raise TimeoutError("aucun message attendu ; reçus : %r" % self.recus[-8:])
            for i, m in enumerate(self.recus):
                if predicat(m):
                    del self.recus[: i + 1]
                    return m

    def fonction(self, nom, delai=10.0):
        return self.attends(lambda m: m.get("fonction") == nom, delai)

    def vide(self):
        with self.verrou:
            self.recus.clear()

    def requete(self, message, reponse=None, delai=10.0):
        """Sends a request; when `reponse` names the answer's function,
        returns its arguments."""
        self.envoie(message)
        if reponse is None:
            return None
        return self.fonction(reponse, delai)["arguments"]

    def ferme(self):
        self.ecoute.close()
        with self.verrou:
            if self.connexion:
                self.connexion.close()


class Erreur(Exception):
    pass


class Chromium:
    """Chromium under chromedriver."""

    def __init__(self, extension, hote, ecran=None, manifeste=None):
        """`manifeste`: a native-messaging manifest to install in place of
        the scripted host's (the real program's, for the end-to-end lines)."""
        self.dossier = tempfile.mkdtemp(prefix="elvorin-chromium.")
        profil = os.path.join(self.dossier, "profil")
        natifs = os.path.join(profil, "NativeMessagingHosts")
        os.makedirs(natifs)
        if manifeste:
            shutil.copy(manifeste, os.path.join(natifs, NOM_NATIF_CHROMIUM + ".json"))
        else:
            with open(os.path.join(natifs, NOM_NATIF_CHROMIUM + ".json"), "w") as f:
                json.dump({"name": NOM_NATIF_CHROMIUM, "description": "essai", "path": hote.programme(self.dossier),
                           "type": "stdio", "allowed_origins": ["chrome-extension://%s/" % ID_CHROMIUM]}, f)
        self.port = port_libre()
        # The driver's log holds the browser's error stream, where the
        # native programs it starts write theirs.
        self.journal = os.path.join(self.dossier, "chromedriver.log")
        self.pilote = subprocess.Popen(["chromedriver", "--port=%d" % self.port, "--log-path=" + self.journal,
                                        "--enable-chrome-logs"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        attends(self._pret, 20, quoi="chromedriver")
        arguments = ["--load-extension=" + extension, "--disable-extensions-except=" + extension,
                     "--user-data-dir=" + profil, "--no-sandbox", "--no-first-run", "--disable-gpu",
                     "--window-size=1000,700", "--disable-dev-shm-usage"]
        if not ecran:
            arguments.insert(0, "--headless=new")
        capacites = {"capabilities": {"alwaysMatch": {"browserName": "chrome", "goog:chromeOptions": {
            "binary": "/usr/bin/chromium", "args": arguments}}}}
        reponse = self._http("POST", "/session", capacites)
        self.session = reponse["sessionId"]
        # The browser's own debugging address, through which the tests reach
        # the extension's service worker (no WebDriver command does).
        self.debogage = reponse.get("capabilities", {}).get("goog:chromeOptions", {}).get("debuggerAddress")
        # A page script of the tests may build megabytes on a loaded machine.
        self._cmd("POST", "/timeouts", {"script": 120000})

    def _pret(self):
        try:
            with urllib.request.urlopen("http://127.0.0.1:%d/status" % self.port, timeout=1) as r:
                return json.load(r)["value"]["ready"]
        except OSError:
            return False

    def _http(self, methode, chemin, corps=None):
        donnees = json.dumps(corps).encode() if corps is not None else None
        req = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, chemin), data=donnees, method=methode,
                                     headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(req, timeout=120) as r:
                return json.load(r)["value"]
        except urllib.error.HTTPError as e:
            raise Erreur(e.read().decode(errors="replace")[:2000])

    def _cmd(self, methode, chemin, corps=None):
        return self._http(methode, "/session/%s%s" % (self.session, chemin), corps)

    def va(self, url):
        self._cmd("POST", "/url", {"url": url})

    def script(self, code, *args):
        return self._cmd("POST", "/execute/sync", {"script": code, "args": list(args)})

    def script_fond(self, code, delai=30.0):
        """Runs `code` (an expression, awaited when it is a promise) in the
        extension's service worker over the browser's debugging protocol;
        its value."""
        def cible():
            with urllib.request.urlopen("http://%s/json/list" % self.debogage, timeout=5) as r:
                for t in json.load(r):
                    if t.get("type") == "service_worker" and ID_CHROMIUM in t.get("url", ""):
                        return t["webSocketDebuggerUrl"]
            return None
        canal = CanalDebogage(attends(cible, delai, 0.2, "le service worker de l'extension"))
        try:
            r = canal.demande("Runtime.evaluate", {"expression": code, "awaitPromise": True, "returnByValue": True})
        finally:
            canal.ferme()
        if "exceptionDetails" in r:
            raise Erreur(json.dumps(r["exceptionDetails"])[:2000])
        return r.get("result", {}).get("value")

    def touches(self, touches):
        """Key actions: a list of ("down"|"up", key)."""
        actions = [{"type": "key" + ("Down" if d == "down" else "Up"), "value": k} for d, k in touches]
        self._cmd("POST", "/actions", {"actions": [{"type": "key", "id": "clavier", "actions": actions}]})
        self._cmd("DELETE", "/actions")

    def capture(self, chemin):
        with open(chemin, "wb") as f:
            f.write(base64.b64decode(self._cmd("GET", "/screenshot")))

    def onglet(self):
        return self._cmd("GET", "/window")

    def nouvel_onglet(self):
        poignee = self._cmd("POST", "/window/new", {"type": "tab"})["handle"]
        self.vers_onglet(poignee)
        return poignee

    def vers_onglet(self, poignee):
        self._cmd("POST", "/window", {"handle": poignee})

    def ferme_onglet(self):
        self._cmd("DELETE", "/window")

    def descendants(self):
        """The command lines of the processes started under the driver."""
        enfants = {}
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/stat" % pid) as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    ligne = [a.decode(errors="replace") for a in f.read().split(b"\0") if a]
            except (OSError, IndexError, ValueError):
                continue
            enfants.setdefault(ppid, []).append((int(pid), ligne))
        trouves, pile = [], [self.pilote.pid]
        while pile:
            for pid, ligne in enfants.get(pile.pop(), []):
                trouves.append(ligne)
                pile.append(pid)
        return trouves

    def lignes_natives(self, prefixe="elvorin-pair"):
        """The lines of the browser's error stream that begin with
        `prefixe` (the native programs' log lines)."""
        try:
            with open(self.journal, encoding="utf-8", errors="replace") as f:
                return [l.rstrip("\n") for l in f if l.startswith(prefixe)]
        except OSError:
            return []

    def ferme(self):
        try:
            self._http("DELETE", "/session/" + self.session)
        except Exception:
            pass
        self.pilote.terminate()
        try:
            self.pilote.wait(10)
        except subprocess.TimeoutExpired:
            self.pilote.kill()
        shutil.rmtree(self.dossier, ignore_errors=True)


class CanalDebogage:
    """One WebSocket connection (RFC 6455, text frames, client side) to a
    target of Chromium's debugging protocol; `demande` sends a command and
    returns its result, skipping the events."""

    def __init__(self, url):
        hote, chemin = url[len("ws://"):].split("/", 1)
        nom, port = hote.rsplit(":", 1)
        self.sock = socket.create_connection((nom, int(port)), timeout=60)
        cle = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(("GET /%s HTTP/1.1\r\nHost: %s\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                           "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n" % (chemin, hote, cle)).encode())
        entete = b""
        while b"\r\n\r\n" not in entete:
            bloc = self.sock.recv(1)
            if not bloc:
                raise Erreur("connexion de débogage refusée")
            entete += bloc
        if b" 101 " not in entete.split(b"\r\n", 1)[0]:
            raise Erreur(entete.decode(errors="replace"))
        self.numero = 0

    def _exactement(self, n):
        donnees = b""
        while len(donnees) < n:
            bloc = self.sock.recv(n - len(donnees))
            if not bloc:
                raise Erreur("connexion de débogage fermée")
            donnees += bloc
        return donnees

    def _envoie(self, texte):
        octets = texte.encode()
        masque = os.urandom(4)
        n = len(octets)
        entete = bytes([0x81])
        if n < 126:
            entete += bytes([0x80 | n])
        elif n < 1 << 16:
            entete += bytes([0x80 | 126]) + n.to_bytes(2, "big")
        else:
            entete += bytes([0x80 | 127]) + n.to_bytes(8, "big")
        self.sock.sendall(entete + masque + bytes(b ^ masque[i % 4] for i, b in enumerate(octets)))

    def _recois(self):
        message = b""
        while True:
            a, b = self._exactement(2)
            n = b & 0x7F
            if n == 126:
                n = int.from_bytes(self._exactement(2), "big")
            elif n == 127:
                n = int.from_bytes(self._exactement(8), "big")
            donnees = self._exactement(n)
            if a & 0x0F == 8:
                raise Erreur("connexion de débogage fermée")
            if a & 0x0F in (0, 1):
                message += donnees
                if a & 0x80:
                    return json.loads(message)

    def demande(self, methode, parametres):
        self.numero += 1
        self._envoie(json.dumps({"id": self.numero, "method": methode, "params": parametres}))
        while True:
            r = self._recois()
            if r.get("id") == self.numero:
                if "error" in r:
                    raise Erreur(json.dumps(r["error"]))
                return r.get("result", {})

    def ferme(self):
        self.sock.close()


class Firefox:
    """Firefox ESR under Marionette."""

    PROGRAMME = "firefox-esr"
    NOM_NATIF = NOM_NATIF_FIREFOX

    def preferences(self):
        """The profile's own settings, beside the driver's."""
        return []

    def __init__(self, paquet, hote, ecran=None, manifeste=None):
        """`manifeste`: a native-messaging manifest to install in place of
        the scripted host's (the real program's, for the end-to-end lines)."""
        self.dossier = tempfile.mkdtemp(prefix="elvorin-%s." % self.PROGRAMME)
        maison = os.path.join(self.dossier, "maison")
        self.maison = maison
        natifs = os.path.join(maison, ".mozilla", "native-messaging-hosts")
        os.makedirs(natifs)
        if manifeste:
            shutil.copy(manifeste, os.path.join(natifs, self.NOM_NATIF + ".json"))
        else:
            with open(os.path.join(natifs, self.NOM_NATIF + ".json"), "w") as f:
                json.dump({"name": self.NOM_NATIF, "description": "essai", "path": hote.programme(self.dossier),
                           "type": "stdio", "allowed_extensions": [ID_FIREFOX]}, f)
        profil = os.path.join(self.dossier, "profil")
        self.profil = profil
        os.makedirs(profil)
        self.port = port_libre()
        with open(os.path.join(profil, "user.js"), "w") as f:
            for cle, valeur in [("marionette.port", self.port), ("browser.shell.checkDefaultBrowser", False),
                                ("datareporting.policy.dataSubmissionEnabled", False),
                                ("toolkit.telemetry.reportingpolicy.firstRun", False),
                                ("browser.startup.homepage_override.mstone", "ignore"),
                                ("browser.aboutwelcome.enabled", False), ("app.update.disabledForTesting", True),
                                ("extensions.autoDisableScopes", 0)] + self.preferences():
                f.write("user_pref(%s, %s);\n" % (json.dumps(cle), json.dumps(valeur)))
        env = dict(os.environ, HOME=maison, MOZ_CRASHREPORTER_DISABLE="1")
        arguments = [self.PROGRAMME, "--marionette", "-remote-allow-system-access", "-no-remote", "-profile", profil]
        if not ecran:
            arguments.insert(1, "--headless")
        self.processus = subprocess.Popen(arguments, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.sock = attends(self._connecte, 60, 0.2, "Marionette")
        self.numero = 0
        self._lis()  # the greeting
        self._cmd("WebDriver:NewSession", {"capabilities": {}})
        self._cmd("WebDriver:SetTimeouts", {"script": 120000})
        self._cmd("Addon:Install", {"path": paquet, "temporary": True})

    def _connecte(self):
        try:
            return socket.create_connection(("127.0.0.1", self.port), timeout=2)
        except OSError:
            return None

    def _lis(self):
        self.sock.settimeout(120)
        longueur = b""
        while not longueur.endswith(b":"):
            octet = self.sock.recv(1)
            if not octet:
                raise Erreur("Marionette fermé")
            longueur += octet
        n = int(longueur[:-1])
        donnees = b""
        while len(donnees) < n:
            bloc = self.sock.recv(n - len(donnees))
            if not bloc:
                raise Erreur("Marionette fermé")
            donnees += bloc
        return json.loads(donnees)

    def _cmd(self, nom, parametres=None):
        self.numero += 1
        texte = json.dumps([0, self.numero, nom, parametres or {}]).encode()
        self.sock.sendall(str(len(texte)).encode() + b":" + texte)
        while True:
            reponse = self._lis()
            if isinstance(reponse, list) and reponse[0] == 1 and reponse[1] == self.numero:
                if reponse[2]:
                    raise Erreur(json.dumps(reponse[2])[:2000])
                return reponse[3]

    def contexte(self, nom):
        self._cmd("Marionette:SetContext", {"value": nom})

    def va(self, url):
        self._cmd("WebDriver:Navigate", {"url": url})

    def script(self, code, *args):
        r = self._cmd("WebDriver:ExecuteScript", {"script": code, "args": list(args)})
        return r.get("value") if isinstance(r, dict) else r

    def touches(self, touches):
        actions = [{"type": "key" + ("Down" if d == "down" else "Up"), "value": k} for d, k in touches]
        self._cmd("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "clavier", "actions": actions}]})
        self._cmd("WebDriver:ReleaseActions")

    def menu_contextuel(self, selecteur, chemin):
        """Opens the browser's own context menu by a right click on the
        page's element `selecteur`, then, in the browser's chrome, opens the
        extension's sub-menus of `chemin` (the ids of its context-menu
        entries, the last one the item chosen) and activates that item, as
        a person's click does. The entries' labels, by the entries' ids."""
        element = self._cmd("WebDriver:FindElement", {"using": "css selector", "value": selecteur})
        element = element.get("value", element)
        self._cmd("WebDriver:PerformActions", {"actions": [{
            "type": "pointer", "id": "souris", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "origin": element, "x": 0, "y": 0},
                        {"type": "pointerDown", "button": 2}, {"type": "pointerUp", "button": 2}]}]})
        self._cmd("WebDriver:ReleaseActions")
        self.contexte("chrome")
        try:
            prefixe = "connecteur_elvorin_fr-menuitem-_"
            attends(lambda: self.script("return document.getElementById('contentAreaContextMenu').state;") == "open",
                    quoi="menu contextuel")
            titres = dict(self.script(
                "return Array.from(document.querySelectorAll('[id^=\"' + arguments[0] + '\"]'))"
                ".map(e => [e.id.slice(arguments[0].length), e.getAttribute('label')]);", prefixe))
            for sous_menu in chemin[:-1]:
                self.script("document.getElementById(arguments[0]).openMenu(true);", prefixe + sous_menu)
                time.sleep(0.5)
            self.script("const e = document.getElementById(arguments[0]); e.parentNode.activateItem(e);",
                        prefixe + chemin[-1])
        finally:
            self.contexte("content")
        return titres

    def onglet(self):
        r = self._cmd("WebDriver:GetWindowHandle")
        return r.get("value") if isinstance(r, dict) else r

    def nouvel_onglet(self):
        poignee = self._cmd("WebDriver:NewWindow", {"type": "tab"})["handle"]
        self.vers_onglet(poignee)
        return poignee

    def vers_onglet(self, poignee):
        self._cmd("WebDriver:SwitchToWindow", {"handle": poignee})

    def ferme_onglet(self):
        self._cmd("WebDriver:CloseWindow")

    def capture(self, chemin):
        r = self._cmd("WebDriver:TakeScreenshot", {"full": False})
        valeur = r.get("value") if isinstance(r, dict) else r
        with open(chemin, "wb") as f:
            f.write(base64.b64decode(valeur))

    def ferme(self):
        try:
            self._cmd("Marionette:Quit", {"flags": ["eForceQuit"]})
        except Exception:
            pass
        try:
            self.processus.wait(20)
        except subprocess.TimeoutExpired:
            self.processus.kill()
        shutil.rmtree(self.dossier, ignore_errors=True)


class Thunderbird(Firefox):
    """Debian's mail client under Marionette (the same protocol as the
    browser's): a temporary profile, the local folders and one account
    whose identity the mail client's account service makes at start, with
    no server reached: a message sent later is queued in the local outbox,
    which still passes through the before-send event, and nothing leaves
    the machine."""

    PROGRAMME = "thunderbird"
    NOM_NATIF = NOM_NATIF_THUNDERBIRD
    EXPEDITEUR = "essai@exemple.invalid"

    def preferences(self):
        return [
            ("mail.shell.checkDefaultClient", False), ("mail.provider.suppress_dialog_on_startup", True),
            ("mail.startup.enabledMailCheckOnce", True), ("mailnews.start_page.enabled", False),
            ("mail.rights.version", 1), ("mail.spotlight.firstRunDone", True),
            ("mail.default_send_format", 2),
        ]

    def __init__(self, paquet, hote, ecran=None, manifeste=None):
        super().__init__(paquet, hote, ecran, manifeste)
        self.chrome("""
            const {MailServices} = ChromeUtils.importESModule('resource:///modules/MailServices.sys.mjs');
            const m = MailServices.accounts;
            let locaux = null;
            try { locaux = m.localFoldersServer; } catch (e) { locaux = null; }
            if (!locaux) m.createLocalMailAccount();
            if (!m.allIdentities.some((i) => i.email === arguments[0])) {
                const serveur = m.createIncomingServer('essai', 'essai.invalid', 'none');
                const identite = m.createIdentity();
                identite.fullName = 'Essai';
                identite.email = arguments[0];
                identite.composeHtml = true;
                identite.doFcc = false;
                const compte = m.createAccount();
                compte.incomingServer = serveur;
                compte.addIdentity(identite);
            }""", self.EXPEDITEUR)
        self.contexte("chrome")
        try:
            self.principale = self.fenetres()[0]
        finally:
            self.contexte("content")

    def compose(self, corps_html, sujet="Essai", a="paul@exemple.invalid"):
        """Opens a compose window through the mail client's own compose
        command (chrome context), its body the HTML given; the compose
        window's handle."""
        self.contexte("chrome")
        try:
            self._cmd("WebDriver:SwitchToWindow", {"handle": self.principale})
            avant = set(self.fenetres())
            self.script("""
                const {MailServices} = ChromeUtils.importESModule('resource:///modules/MailServices.sys.mjs');
                const p = Cc['@mozilla.org/messengercompose/composeparams;1'].createInstance(Ci.nsIMsgComposeParams);
                const f = Cc['@mozilla.org/messengercompose/composefields;1'].createInstance(Ci.nsIMsgCompFields);
                f.to = arguments[0]; f.subject = arguments[1]; f.body = arguments[2];
                p.type = Ci.nsIMsgCompType.New; p.format = Ci.nsIMsgCompFormat.HTML;
                p.identity = MailServices.accounts.allIdentities.find((i) => i.email === arguments[3]);
                p.composeFields = f;
                MailServices.compose.OpenComposeWindowWithParams(null, p);""", a, sujet, corps_html,
                        self.EXPEDITEUR)
            nouvelle = attends(lambda: [h for h in self.fenetres() if h not in avant], 30, 0.2, "fenêtre de rédaction")
            return nouvelle[0]
        finally:
            self.contexte("content")

    def fenetres(self):
        r = self._cmd("WebDriver:GetWindowHandles")
        return r.get("value") if isinstance(r, dict) else r

    def chrome(self, code, *args):
        """A script in the chrome context of the current window."""
        self.contexte("chrome")
        try:
            return self.script(code, *args)
        finally:
            self.contexte("content")
