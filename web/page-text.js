// The page's own messages in the game's languages (the game's codes). The game tells the page
// its language while it runs; before that the page takes the one it last heard, else the
// browser's languages mapped as the game maps a device language.
(function () {
  "use strict";
  var texts = {
    EN: {
      loading: "Loading Vantorra…",
      needsWebAssembly: "Vantorra needs WebAssembly, which this browser does not offer or has switched off. Please open the game in an up-to-date Chrome, Firefox, Safari or Edge.",
      needsWebGL: "Vantorra needs WebGL, which this browser does not offer or has switched off. Please open the game in an up-to-date Chrome, Firefox, Safari or Edge, with hardware acceleration on.",
      closed: "Vantorra has closed.",
      stopped: "Vantorra stopped (code {code}).",
      error: "Vantorra stopped because of an error: {what}",
      files: "The game's files could not be loaded. Check the connection and try again.",
      noScene: "Vantorra has no scene called “{scene}”.",
      playAgain: "Play again",
      mainMenu: "Main menu",
    },
    DU: {
      loading: "Vantorra wird geladen…",
      needsWebAssembly: "Vantorra braucht WebAssembly, das dieser Browser nicht bietet oder abgeschaltet hat. Bitte öffne das Spiel in einem aktuellen Chrome, Firefox, Safari oder Edge.",
      needsWebGL: "Vantorra braucht WebGL, das dieser Browser nicht bietet oder abgeschaltet hat. Bitte öffne das Spiel in einem aktuellen Chrome, Firefox, Safari oder Edge mit eingeschalteter Hardwarebeschleunigung.",
      closed: "Vantorra wurde beendet.",
      stopped: "Vantorra wurde angehalten (Code {code}).",
      error: "Vantorra wurde wegen eines Fehlers angehalten: {what}",
      files: "Die Dateien des Spiels konnten nicht geladen werden. Prüfe die Verbindung und versuche es noch einmal.",
      noScene: "Vantorra hat keine Szene namens „{scene}“.",
      playAgain: "Noch einmal spielen",
      mainMenu: "Hauptmenü",
    },
    FY: {
      loading: "Chargement de Vantorra…",
      needsWebAssembly: "Vantorra a besoin de WebAssembly, que ce navigateur n'offre pas ou a désactivé. Ouvrez le jeu dans une version récente de Chrome, Firefox, Safari ou Edge.",
      needsWebGL: "Vantorra a besoin de WebGL, que ce navigateur n'offre pas ou a désactivé. Ouvrez le jeu dans une version récente de Chrome, Firefox, Safari ou Edge, avec l'accélération matérielle activée.",
      closed: "Vantorra s'est fermé.",
      stopped: "Vantorra s'est arrêté (code {code}).",
      error: "Vantorra s'est arrêté à cause d'une erreur : {what}",
      files: "Les fichiers du jeu n'ont pas pu être chargés. Vérifiez la connexion et réessayez.",
      noScene: "Vantorra n'a pas de scène nommée « {scene} ».",
      playAgain: "Rejouer",
      mainMenu: "Menu principal",
    },
    YY: {
      loading: "Caricamento di Vantorra…",
      needsWebAssembly: "Vantorra ha bisogno di WebAssembly, che questo browser non offre o ha disattivato. Apri il gioco in una versione aggiornata di Chrome, Firefox, Safari o Edge.",
      needsWebGL: "Vantorra ha bisogno di WebGL, che questo browser non offre o ha disattivato. Apri il gioco in una versione aggiornata di Chrome, Firefox, Safari o Edge, con l'accelerazione hardware attiva.",
      closed: "Vantorra si è chiuso.",
      stopped: "Vantorra si è fermato (codice {code}).",
      error: "Vantorra si è fermato per un errore: {what}",
      files: "Non è stato possibile caricare i file del gioco. Controlla la connessione e riprova.",
      noScene: "Vantorra non ha nessuna scena chiamata «{scene}».",
      playAgain: "Gioca ancora",
      mainMenu: "Menu principale",
    },
    XB: {
      loading: "Cargando Vantorra…",
      needsWebAssembly: "Vantorra necesita WebAssembly, que este navegador no ofrece o tiene desactivado. Abre el juego en una versión actual de Chrome, Firefox, Safari o Edge.",
      needsWebGL: "Vantorra necesita WebGL, que este navegador no ofrece o tiene desactivado. Abre el juego en una versión actual de Chrome, Firefox, Safari o Edge, con la aceleración por hardware activada.",
      closed: "Vantorra se ha cerrado.",
      stopped: "Vantorra se ha detenido (código {code}).",
      error: "Vantorra se ha detenido por un error: {what}",
      files: "No se pudieron cargar los archivos del juego. Comprueba la conexión y vuelve a intentarlo.",
      noScene: "Vantorra no tiene ninguna escena llamada «{scene}».",
      playAgain: "Jugar de nuevo",
      mainMenu: "Menú principal",
    },
    BX: {
      loading: "Carregando Vantorra…",
      needsWebAssembly: "Vantorra precisa de WebAssembly, que este navegador não oferece ou desativou. Abra o jogo em uma versão atual do Chrome, Firefox, Safari ou Edge.",
      needsWebGL: "Vantorra precisa de WebGL, que este navegador não oferece ou desativou. Abra o jogo em uma versão atual do Chrome, Firefox, Safari ou Edge, com a aceleração de hardware ativada.",
      closed: "Vantorra foi fechado.",
      stopped: "Vantorra parou (código {code}).",
      error: "Vantorra parou por causa de um erro: {what}",
      files: "Não foi possível carregar os arquivos do jogo. Verifique a conexão e tente de novo.",
      noScene: "Vantorra não tem nenhuma cena chamada “{scene}”.",
      playAgain: "Jogar de novo",
      mainMenu: "Menu principal",
    },
    JK: {
      loading: "Načítání hry Vantorra…",
      needsWebAssembly: "Vantorra potřebuje WebAssembly, který tento prohlížeč nenabízí nebo má vypnutý. Otevřete hru v aktuálním Chrome, Firefoxu, Safari nebo Edge.",
      needsWebGL: "Vantorra potřebuje WebGL, které tento prohlížeč nenabízí nebo má vypnuté. Otevřete hru v aktuálním Chrome, Firefoxu, Safari nebo Edge se zapnutou hardwarovou akcelerací.",
      closed: "Vantorra byla ukončena.",
      stopped: "Vantorra se zastavila (kód {code}).",
      error: "Vantorra se zastavila kvůli chybě: {what}",
      files: "Soubory hry se nepodařilo načíst. Zkontrolujte připojení a zkuste to znovu.",
      noScene: "Vantorra nemá žádnou scénu s názvem „{scene}“.",
      playAgain: "Hrát znovu",
      mainMenu: "Hlavní nabídka",
    },
    PY: {
      loading: "Wczytywanie gry Vantorra…",
      needsWebAssembly: "Vantorra potrzebuje WebAssembly, którego ta przeglądarka nie oferuje lub ma wyłączone. Otwórz grę w aktualnej wersji Chrome, Firefoksa, Safari lub Edge.",
      needsWebGL: "Vantorra potrzebuje WebGL, którego ta przeglądarka nie oferuje lub ma wyłączone. Otwórz grę w aktualnej wersji Chrome, Firefoksa, Safari lub Edge z włączoną akceleracją sprzętową.",
      closed: "Vantorra została zamknięta.",
      stopped: "Vantorra zatrzymała się (kod {code}).",
      error: "Vantorra zatrzymała się z powodu błędu: {what}",
      files: "Nie udało się wczytać plików gry. Sprawdź połączenie i spróbuj ponownie.",
      noScene: "Vantorra nie ma sceny o nazwie „{scene}”.",
      playAgain: "Zagraj ponownie",
      mainMenu: "Menu główne",
    },
    EY: {
      loading: "Загрузка Vantorra…",
      needsWebAssembly: "Для Vantorra нужен WebAssembly, которого в этом браузере нет или он отключён. Откройте игру в свежей версии Chrome, Firefox, Safari или Edge.",
      needsWebGL: "Для Vantorra нужен WebGL, которого в этом браузере нет или он отключён. Откройте игру в свежей версии Chrome, Firefox, Safari или Edge с включённым аппаратным ускорением.",
      closed: "Vantorra закрыта.",
      stopped: "Vantorra остановилась (код {code}).",
      error: "Vantorra остановилась из-за ошибки: {what}",
      files: "Не удалось загрузить файлы игры. Проверьте подключение и попробуйте ещё раз.",
      noScene: "В Vantorra нет сцены «{scene}».",
      playAgain: "Играть снова",
      mainMenu: "Главное меню",
    },
    TY: {
      loading: "Vantorra yükleniyor…",
      needsWebAssembly: "Vantorra için WebAssembly gerekir; bu tarayıcı bunu sunmuyor ya da kapatmış. Oyunu Chrome, Firefox, Safari veya Edge'in güncel bir sürümünde açın.",
      needsWebGL: "Vantorra için WebGL gerekir; bu tarayıcı bunu sunmuyor ya da kapatmış. Oyunu donanım hızlandırması açık olarak Chrome, Firefox, Safari veya Edge'in güncel bir sürümünde açın.",
      closed: "Vantorra kapandı.",
      stopped: "Vantorra durdu (kod {code}).",
      error: "Vantorra bir hata yüzünden durdu: {what}",
      files: "Oyunun dosyaları yüklenemedi. Bağlantıyı kontrol edip yeniden deneyin.",
      noScene: "Vantorra'da “{scene}” adında bir sahne yok.",
      playAgain: "Yeniden oyna",
      mainMenu: "Ana menü",
    },
    CN: {
      loading: "正在加载 Vantorra…",
      needsWebAssembly: "Vantorra 需要 WebAssembly，但此浏览器不支持或已将其关闭。请在最新版的 Chrome、Firefox、Safari 或 Edge 中打开游戏。",
      needsWebGL: "Vantorra 需要 WebGL，但此浏览器不支持或已将其关闭。请在最新版的 Chrome、Firefox、Safari 或 Edge 中打开游戏，并开启硬件加速。",
      closed: "Vantorra 已关闭。",
      stopped: "Vantorra 已停止（代码 {code}）。",
      error: "Vantorra 因错误而停止：{what}",
      files: "无法加载游戏文件。请检查网络连接后重试。",
      noScene: "Vantorra 中没有名为“{scene}”的场景。",
      playAgain: "再玩一次",
      mainMenu: "主菜单",
    },
    RY: {
      loading: "Vantorra を読み込んでいます…",
      needsWebAssembly: "Vantorra には WebAssembly が必要ですが、このブラウザーでは使えないか無効になっています。最新の Chrome、Firefox、Safari、Edge でゲームを開いてください。",
      needsWebGL: "Vantorra には WebGL が必要ですが、このブラウザーでは使えないか無効になっています。ハードウェアアクセラレーションを有効にした最新の Chrome、Firefox、Safari、Edge でゲームを開いてください。",
      closed: "Vantorra を終了しました。",
      stopped: "Vantorra が停止しました（コード {code}）。",
      error: "エラーのため Vantorra が停止しました：{what}",
      files: "ゲームのファイルを読み込めませんでした。接続を確認して、もう一度お試しください。",
      noScene: "Vantorra に「{scene}」というシーンはありません。",
      playAgain: "もう一度遊ぶ",
      mainMenu: "メインメニュー",
    },
    HY: {
      loading: "Vantorra 불러오는 중…",
      needsWebAssembly: "Vantorra를 실행하려면 WebAssembly가 필요하지만 이 브라우저에서 지원하지 않거나 꺼져 있습니다. 최신 Chrome, Firefox, Safari 또는 Edge에서 게임을 열어 주세요.",
      needsWebGL: "Vantorra를 실행하려면 WebGL이 필요하지만 이 브라우저에서 지원하지 않거나 꺼져 있습니다. 하드웨어 가속을 켠 최신 Chrome, Firefox, Safari 또는 Edge에서 게임을 열어 주세요.",
      closed: "Vantorra가 종료되었습니다.",
      stopped: "Vantorra가 멈췄습니다(코드 {code}).",
      error: "오류 때문에 Vantorra가 멈췄습니다: {what}",
      files: "게임 파일을 불러오지 못했습니다. 연결을 확인하고 다시 시도해 주세요.",
      noScene: "Vantorra에는 “{scene}”(이)라는 장면이 없습니다.",
      playAgain: "다시 하기",
      mainMenu: "메인 메뉴",
    },
  };
  // Browser language → game code, as the game maps a device language.
  var byLanguage = {
    zh: "CN", en: "EN", fr: "FY", it: "YY", de: "DU", es: "XB", cs: "JK", ja: "RY", ko: "HY",
    pl: "PY", pt: "BX", ru: "EY", tr: "TY",
  };
  var kRemembered = "vantorra-language";

  function remembered() {
    try {
      return localStorage.getItem(kRemembered);
    } catch (e) {
      return null;
    }
  }

  var current = remembered();
  if (!texts[current]) {
    var first = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    current = byLanguage[first.split(/[-_]/)[0].toLowerCase()] || "EN";
  }

  window.PageText = {
    // The text `key` in the page's language, with {name} filled from `values`.
    get: function (key, values) {
      var text = (texts[current] && texts[current][key]) || texts.EN[key];
      return text.replace(/\{(\w+)\}/g, function (all, name) {
        return values && name in values ? String(values[name]) : all;
      });
    },
    language: function () { return current; },
    // The page's language as an HTML language tag.
    tag: function () {
      for (var tag in byLanguage) if (byLanguage[tag] === current) return tag;
      return "en";
    },
    // The game's language, as the game told it; kept for the next visit's first messages.
    setLanguage: function (code) {
      if (!texts[code]) return false;
      current = code;
      try {
        localStorage.setItem(kRemembered, code);
      } catch (e) {
        // No storage: the page keeps the language for this visit.
      }
      return true;
    },
  };
})();
