// Plays a quiz that quizmake exported as one page: the quiz as the desktop
// player reads it, its media, its pages and the texts arrive as JSON in the
// page; this script only shows, takes answers and scores, by the desktop
// windows' rules. Every quiz text is set as text, never as markup.
'use strict';
(() => {
  const data = JSON.parse(document.getElementById('quiz-data').textContent);
  const quiz = data.quiz;
  const app = document.getElementById('app');

  // ---- texts ----

  function pickLanguage() {
    const offered = Object.keys(data.texts);
    if (data.language && offered.includes(data.language)) return data.language;
    for (const wanted of navigator.languages || [navigator.language || 'en']) {
      const primary = String(wanted).toLowerCase().split('-')[0];
      if (offered.includes(primary)) return primary;
    }
    return offered.includes('en') ? 'en' : offered[0];
  }
  const language = pickLanguage();
  document.documentElement.lang = language;
  const texts = data.texts[language];

  // A text with its "&" access-key marks taken out ("&&" stays one "&"), and
  // %1, %2 ... filled in.
  function t(key, ...args) {
    const source = texts[key] ?? data.texts.en?.[key] ?? key;
    const plain = source.replace(/&(&?)/g, '$1');
    return plain.replace(/%(\d)/g, (whole, n) => (args[n - 1] !== undefined ? String(args[n - 1]) : whole));
  }
  // A window caption's number: nothing at all for 0.
  const captionNumber = (n) => (n === 0 ? '' : String(n));
  // Blanks (character 32) at both ends go; tabs and the rest stay.
  const trimBlanks = (s) => s.replace(/^ +| +$/g, '');

  // ---- explanations and extra accepted answers ----

  // A question's explanation and extra answers, as the exporter read them
  // beside its section (matching keeps its section's under number 0).
  // By the file's number; a view asks by its place, which a drawn order
  // may have moved.
  const feedbackAt = (kind, number) => data.feedback?.[kind]?.[number] ?? {};
  const feedbackOf = (kind, place) => feedbackAt(kind, fileNumberOf(kind, place));
  const hasExplanations = (kind) => Object.values(data.feedback?.[kind] ?? {}).some((q) => q.explanation);
  // Whether `reply` is the bracketed answer or one of the extra ones, letter
  // case and outer blanks aside.
  function isAcceptedAnswer(reply, answer, extraAnswers = []) {
    const given = trimBlanks(reply).toLowerCase();
    return given === answer.toLowerCase() || extraAnswers.some((extra) => given === trimBlanks(extra).toLowerCase());
  }

  // ---- building blocks ----

  function el(tag, props = {}, ...children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(props)) {
      if (value === undefined || value === null || value === false) continue;
      if (name === 'text') node.textContent = value;
      else if (name === 'className') node.className = value;
      else if (name.startsWith('on')) node.addEventListener(name.slice(2), value);
      else node.setAttribute(name, value === true ? '' : value);
    }
    for (const child of children) if (child) node.append(child);
    return node;
  }
  const button = (key, onclick, props = {}) => el('button', { type: 'button', text: t(key), onclick, ...props });

  // One polite live region for verdicts and scores, outside the views so
  // that a screen reader hears each change once.
  const announcer = el('p', { id: 'announcer', className: 'visually-hidden', role: 'status', 'aria-live': 'polite' });
  function announce(message) {
    announcer.textContent = '';
    setTimeout(() => { announcer.textContent = message; }, 30);
  }

  // ---- the in-page dialog (never alert or confirm) ----

  const dialog = el('dialog', { id: 'dialog', 'aria-labelledby': 'dialog-text' });
  const dialogText = el('p', { id: 'dialog-text' });
  const dialogButtons = el('div', { className: 'buttons' });
  dialog.append(dialogText, dialogButtons);
  let dialogAnswer = null;
  let dialogReturnFocus = null;
  // The focus goes back first, so that whoever waits for the answer may move it on.
  dialog.addEventListener('close', () => {
    const answer = dialogAnswer;
    dialogAnswer = null;
    dialogReturnFocus?.focus?.();
    if (answer) answer(dialog.returnValue);
  });

  // Resolves with 'yes', 'no' or 'ok'; Escape answers as the last button does.
  function ask(message, answers = ['ok'], preferred = answers[0]) {
    return new Promise((resolve) => {
      dialogText.textContent = message;
      dialogButtons.replaceChildren();
      for (const answer of answers) {
        const b = button(answer, () => dialog.close(answer), { value: answer, id: `dialog-${answer}` });
        dialogButtons.append(b);
      }
      dialog.returnValue = answers[answers.length - 1];
      dialogAnswer = resolve;
      dialogReturnFocus = document.activeElement;
      dialog.showModal();
      document.getElementById(`dialog-${preferred}`).focus();
    });
  }

  // ---- the learning platform, in an LMS package that finds one ----

  const platform = window.brightquillLms?.start({ data, t, ask, button }) ?? null;

  // ---- the attempt: its clock and the order drawn for it ----

  const settings = data.quiz.settings ?? {};
  const attemptKey = `brightquill-attempt-${data.sha256}`;
  // allowed: seconds or null; started: ms; ready: the student may answer.
  const attempt = { allowed: null, started: null, seed: 0, ready: false, warned: 0, up: false, beat: 0 };
  const drawsOrder = () => Boolean(settings.shuffleQuestions || settings.shuffleChoices);
  const keepsAttempt = () => settings.timeLimitMinutes != null || drawsOrder();
  const takingAnswers = () => !attempt.up;

  // As quizplay --extra-time reads it: "25", "25%" (to 1000) or "unlimited".
  function parseExtraTime(text) {
    const value = String(text ?? '').trim().toLowerCase();
    if (value === 'unlimited') return Infinity;
    const digits = value.replace(/%$/, '');
    return /^[0-9]+$/.test(digits) && Number(digits) <= 1000 ? Number(digits) : null;
  }
  // The page's address first, then the platform's launch data.
  function allowedSeconds() {
    const extra = parseExtraTime(new URLSearchParams(window.location.search).get('extra-time'))
      ?? parseExtraTime(platform?.launchParameter('extra-time')) ?? 0;
    const minutes = settings.timeLimitMinutes;
    return minutes == null || extra === Infinity ? null : Math.floor((minutes * 60 * (100 + extra)) / 100);
  }

  // 53 bits, as the desktop's seeds.
  function newSeed() {
    const [high, low] = crypto.getRandomValues(new Uint32Array(2));
    return (high >>> 11) * 2 ** 32 + low;
  }
  // Inside a platform the attempt is kept with the answers, else in the browser.
  function loadAttempt() {
    let kept = null;
    try { kept = platform ? platform.attempt() : JSON.parse(localStorage.getItem(attemptKey)); } catch (e) { /* none */ }
    return Number.isSafeInteger(kept?.seed) && Number.isFinite(kept.started) ? kept : null;
  }
  function saveAttempt() {
    const kept = { started: attempt.started, seed: attempt.seed };
    if (platform) platform.keepAttempt(kept);
    else try { localStorage.setItem(attemptKey, JSON.stringify(kept)); } catch (e) { /* kept for this visit */ }
  }

  const secondsLeft = () => (attempt.allowed === null ? null
    : Math.max(0, attempt.allowed - Math.floor((Date.now() - attempt.started) / 1000)));
  // "Time left: 19:59", or 1:05:00 past an hour.
  function timeLeftText(left) {
    const pad = (n) => String(n).padStart(2, '0');
    const [h, m] = [Math.floor(left / 3600), Math.floor(left / 60) % 60];
    return t('timeLeft', `${h ? `${h}:${pad(m)}` : m}:${pad(left % 60)}`);
  }
  const timeLeftLabel = () => (attempt.allowed === null ? null
    : el('p', { className: 'time-left', id: 'lblTimeLeft', role: 'timer', 'aria-label': t('timeLeftName'), hidden: true }));
  function tick() {
    const left = secondsLeft();
    for (const label of app.querySelectorAll('.time-left')) {
      label.hidden = left === null || !attempt.ready;
      label.textContent = left ? timeLeftText(left) : t('timeIsUp');
      label.classList.toggle('warning', left <= 60);
    }
    if (left === null || !attempt.ready) return;
    // Each read out once when its time comes; after a reload past it, the one ahead alone.
    const due = left <= 60 ? 2 : left <= 300 ? 1 : 0;
    if (due > attempt.warned && left > 0) announce(t(due === 2 ? 'oneMinuteLeft' : 'fiveMinutesLeft'));
    attempt.warned = Math.max(due, attempt.warned);
    if (left === 0 && !attempt.up) endTime();
  }
  function endTime() {
    attempt.up = true;
    clearInterval(attempt.beat);
    stopTakingAnswers(app);
    // A question open is answered first, so that whoever waits for it hears back.
    if (dialog.open) dialog.addEventListener('close', () => setTimeout(() => ask(t('timeUp'))), { once: true });
    else ask(t('timeUp'));
  }
  // The answers stay readable and copyable; nothing changes them; scores still show.
  function stopTakingAnswers(root) {
    for (const choice of root.querySelectorAll('.choice, [role="radio"], [role="checkbox"]')) choice.setAttribute('aria-disabled', 'true');
    for (const box of root.querySelectorAll('input, textarea')) box.readOnly = true;
    for (const control of root.querySelectorAll('.box, .letter, #cmdCheck, #Command1')) control.disabled = true;
  }
  function attemptShown(view) {
    tick();
    if (attempt.up) stopTakingAnswers(view.root);
  }
  function startAttempt(kept) {
    Object.assign(attempt, kept, { ready: true });
    drawOrder();
    if (attempt.allowed === null) return;
    attempt.beat = setInterval(tick, 1000);
    tick();
  }
  // A clock or order kept goes on; a new clock waits for askToStart (false).
  function beginAttempt() {
    clearInterval(attempt.beat);
    Object.assign(attempt, { allowed: allowedSeconds(), ready: false, warned: 0, up: false });
    const kept = keepsAttempt() ? loadAttempt() : null;
    if (attempt.allowed !== null && !kept) return false;
    startAttempt(kept ?? { started: Date.now(), seed: newSeed() });
    if (!kept && drawsOrder()) saveAttempt();
    return true;
  }
  async function askToStart() {
    const minutes = Math.ceil(attempt.allowed / 60);
    if ((await ask(minutes === 1 ? t('startOneMinute') : t('startMinutes', minutes), ['yes', 'no'], 'yes')) !== 'yes') return false;
    startAttempt({ started: Date.now(), seed: newSeed() });
    saveAttempt();
    return true;
  }
  // Asks first when there is an attempt to lose; the new one has the full time, a new order, no answers.
  async function startAgain() {
    if (attempt.ready) {
      if ((await ask(t('startAgainQuestion'), ['yes', 'no'], 'no')) !== 'yes') return;
      if (platform) platform.startAgain();
      else try { localStorage.removeItem(attemptKey); } catch (e) { /* nothing kept */ }
    }
    views.clear();
    forgetAllResults();
    const ready = beginAttempt();
    showMain();
    if (!ready && (await askToStart())) showMain();
  }
  const startAgainButton = () => (keepsAttempt() ? button('startAgain', () => startAgain(), { id: 'mnuStartAgain' }) : null);

  // ---- the drawn order: questions, choices, definitions ----

  // Numbers in [0, 1) for one draw of the attempt, from its seed and the
  // draw's name (sfc32), so that no draw depends on another.
  function seededRandom(name) {
    let [a, b, c, d] = [attempt.seed >>> 0, attempt.seed / 2 ** 32 >>> 0, 0x9e3779b9, 0x85ebca6b];
    for (const ch of name) c = Math.imul(c ^ ch.charCodeAt(0), 0x27d4eb2f);
    const next = () => {
      const sum = (a + b + d) >>> 0;
      d = (d + 1) >>> 0;
      a = b ^ (b >>> 9);
      b = (c + (c << 3)) >>> 0;
      c = (((c << 21) | (c >>> 11)) + sum) >>> 0;
      return sum;
    };
    for (let i = 0; i < 15; i += 1) next();
    return () => ((next() >>> 5) * 2 ** 26 + (next() >>> 6)) / 2 ** 53;
  }
  // A uniform order of 0 to count - 1 (Fisher-Yates).
  function drawnPositions(count, name) {
    const random = seededRandom(name);
    const order = Array.from({ length: count }, (_, i) => i);
    for (let i = count - 1; i > 0; i -= 1) {
      const j = Math.floor(random() * (i + 1));
      [order[i], order[j]] = [order[j], order[i]];
    }
    return order;
  }

  // The sections as shown; the file's numbers and letters stay each
  // question's and choice's identity for scores, the platform and drafts.
  let shownQuiz = data.quiz;
  let fileNumbers = {};  // kind key -> file number at each place, from 1
  // "b. blue" or "b) blue" takes the letter of its new place, in its case.
  const relettered = (choice, letter) => (/^\p{L}[.)]/u.test(choice)
    ? (choice[0] === choice[0].toUpperCase() ? letter.toUpperCase() : letter) + choice.slice(1) : choice);
  function shuffledChoices(question, number) {
    const fields = ['choiceA', 'choiceB', 'choiceC'];
    const order = drawnPositions(3, `multipleChoice:${number}`);
    const shown = { ...question, fileLetters: order.map((i) => 'abc'[i]) };
    order.forEach((from, place) => {
      shown[fields[place]] = relettered(question[fields[from]], 'abc'[place]);
      if (question.rightLetter === 'abc'[from]) shown.rightLetter = 'abc'[place];
    });
    return shown;
  }
  function drawOrder() {
    shownQuiz = { ...data.quiz };
    fileNumbers = {};
    if (!drawsOrder()) return;
    for (const [key, section] of Object.entries(data.quiz)) {
      if (section?.outcome !== 'read' || !Array.isArray(section.questions) || key === 'matching') continue;
      const count = Math.min(section.questionCount, section.questions.length);
      const order = settings.shuffleQuestions ? drawnPositions(count, key) : [...Array(count).keys()];
      fileNumbers[key] = order.map((i) => i + 1);
      const reorder = (list) => [...order.map((i) => list[i]), ...list.slice(count)];
      const shown = { ...section, questions: reorder(section.questions) };
      if (Array.isArray(section.infoUrl)) shown.infoUrl = reorder(section.infoUrl);
      if (key === 'multipleChoice' && settings.shuffleChoices) {
        shown.questions = shown.questions.map((q, place) => (place < count ? shuffledChoices(q, order[place] + 1) : q));
      }
      if (key === 'choice' && settings.shuffleChoices) {
        shown.questions = shown.questions.map((q, place) => (place < count ? shuffledAnswers(q, order[place] + 1) : q));
      }
      shownQuiz[key] = shown;
    }
    const matching = data.quiz.matching;
    if (matching?.outcome !== 'read') return;
    // The terms are the section's questions; the definitions are its choices.
    const shown = { ...matching };
    if (settings.shuffleQuestions) {
      const order = drawnPositions(matching.termCount, 'matchingTerms');
      fileNumbers.matching = order.map((i) => i + 1);
      shown.terms = [...order.map((i) => matching.terms[i]), ...matching.terms.slice(matching.termCount)];
    }
    if (settings.shuffleChoices) shown.definitionOrder = [0, ...drawnPositions(matching.termCount, 'matching').map((i) => i + 1)];
    shownQuiz.matching = shown;
  }
  const fileNumberOf = (kind, place) => fileNumbers[kind]?.[place - 1] ?? place;
  const placeOf = (kind, number) => (fileNumbers[kind] ? fileNumbers[kind].indexOf(number) + 1 || 1 : number);
  // An answer in the file's letters (multiple choice) and back.
  const lettersAt = (kind, place) => (kind === 'multipleChoice' ? shownQuiz.multipleChoice.questions[place - 1]?.fileLetters : null);
  const fileAnswer = (kind, place, answer) => (kind === 'choice' ? fileSet(place, answer)
    : (answer && lettersAt(kind, place)?.['abc'.indexOf(answer)]) || answer);
  const shownAnswer = (kind, place, answer) => (kind === 'choice' ? shownSet(place, answer)
    : (answer && 'abc'[lettersAt(kind, place)?.indexOf(answer)]) || answer);
  // The platform hears and tells every answer by the file's numbers and letters.
  function inFileTerms(lmsObject) {
    if (!lmsObject) return null;
    return {
      ...lmsObject,
      answered: (kind, place, answer, right) => lmsObject.answered(kind, fileNumberOf(kind, place), fileAnswer(kind, place, answer), right),
      answerOf: (kind, place) => shownAnswer(kind, place, lmsObject.answerOf(kind, fileNumberOf(kind, place))),
      shown: (kind, place) => lmsObject.shown(kind, fileNumberOf(kind, place)),
      positionIn: (kind) => {
        const kept = lmsObject.positionIn(kind);
        return kept ? placeOf(kind, kept) : null;
      },
    };
  }
  // The essays' answers in the file's order (the draft), and back.
  const inFileOrder = (kind, list) => list.map((_, i) => list[placeOf(kind, i + 1) - 1]);
  const inShownOrder = (kind, list) => list.map((_, i) => list[fileNumberOf(kind, i + 1) - 1]);

  const lms = inFileTerms(platform);

  // ---- views ----

  let current = null;  // { name, root, leave? }
  function show(name, build) {
    const view = build();
    view.name = name;
    if (current?.stop) current.stop();
    current = view;
    lms?.viewChanged(name);
    app.replaceChildren(view.root);
    app.dataset.view = name;
    attemptShown(view);
    const heading = view.root.querySelector('h1, h2');
    if (heading) {
      heading.tabIndex = -1;
      heading.focus({ preventScroll: true });
    }
    (view.firstFocus?.() ?? null)?.focus();
    window.scrollTo(0, 0);
  }

  function frame(caption, toolbarItems, ...body) {
    const heading = el('h1', { id: 'caption', text: caption });
    const toolbar = el('nav', { className: 'toolbar', 'aria-label': t('menu') });
    toolbar.append(
      button('exit', () => leaveView(), { id: 'mnuExit' }),
      ...toolbarItems,
      button('helpContents', () => showHelp(), { id: 'mnuContents', 'aria-label': `${t('help')}: ${t('helpContents')}` }),
    );
    const root = el('section', { className: 'view' }, el('header', {}, heading, toolbar, timeLeftLabel()), ...body);
    return { root, heading };
  }

  // Exit closes the kind's view as Exit closes its window: its answers go,
  // and the next visit starts afresh (the essay offers its draft again).
  async function leaveView() {
    if (current?.beforeLeave && !(await current.beforeLeave())) return;
    const left = kinds.find((kind) => kind.name === current?.name);
    if (left) views.delete(left.name);
    showMain(left?.id);
  }

  // The hint line: what the control under the pointer or with the focus
  // does, as the desktop's hint line says it.
  function hintLine() {
    const line = el('p', { className: 'hint', id: 'lblInfo' });
    line.hintFor = (control, key) => {
      const say = () => { line.textContent = t(key); };
      control.addEventListener('mouseenter', say);
      control.addEventListener('focus', say);
    };
    return line;
  }

  // The explanation below a view's controls, made only where the section has
  // explanations, as the desktop window reserves its panel. It is a live
  // region from the start, so that each text it is given is read out; long
  // texts scroll inside it.
  function explanationPanel(kind) {
    const node = hasExplanations(kind)
      ? el('div', { id: 'lblExplanation', className: 'explanation', role: 'status', 'aria-live': 'polite', 'aria-label': t('explanation') })
      : null;
    return {
      node,
      show(text) {
        if (!node) return;
        node.textContent = text;
        node.tabIndex = text ? 0 : -1;
      },
      hide() { node?.replaceChildren(); node?.removeAttribute('tabindex'); },
    };
  }

  // Once the score has been shown, the current question's explanation with
  // the student's choice and the right one, at every question shown.
  function choiceExplanation({ kind, flow, isRight, rightChoice, choiceName }) {
    const panel = explanationPanel(kind);
    let scoreShown = false;
    function update() {
      const n = flow.number;
      if (!scoreShown || n < 1) return;
      const choice = flow.chosen[n - 1];
      const marks = isRight(n, choice)
        ? t('yourChoiceRight', choiceName(choice))
        : t('yourChoiceWrong', choiceName(choice), choiceName(rightChoice(n)));
      const explanation = feedbackOf(kind, n).explanation;
      panel.show(explanation ? `${marks}\n${explanation}` : marks);
    }
    return {
      node: panel.node,
      update,
      scoreShown() { scoreShown = true; update(); },
    };
  }

  // ---- attachments ----

  // The question's picture button and media element; the export tells which
  // an attachment is, by the player's own rule.
  function attachmentArea(hint, pictureHintKey) {
    const area = el('div', { className: 'attachment' });
    const pictureButton = button('showPicture', () => showPicture(), { id: 'cmdPicture', hidden: true });
    hint.hintFor(pictureButton, pictureHintKey);
    let picture = null;
    const media = el('div', { className: 'media', id: 'MMControl1' });
    area.append(pictureButton, media);
    function showPicture() {
      if (!picture) return;
      const img = el('img', { src: picture.data, alt: t('picture') });
      const close = button('close', () => pictureDialog.close());
      const pictureDialog = el('dialog', { id: 'frmPicture', 'aria-label': t('picture') }, img, el('div', { className: 'buttons' }, close));
      pictureDialog.addEventListener('close', () => { pictureDialog.remove(); pictureButton.focus(); });
      document.body.append(pictureDialog);
      pictureDialog.showModal();
      close.focus();
    }
    return {
      area,
      prepare(mediaFile) {
        pictureButton.hidden = true;
        media.replaceChildren();
        picture = null;
        const converted = mediaFile ? data.media[mediaFile] : undefined;
        if (!converted) return;
        if (converted.kind === 'picture') {
          picture = converted;
          pictureButton.hidden = false;
        } else {
          const isVideo = converted.type.startsWith('video/');
          const player = el(isVideo ? 'video' : 'audio', { controls: true, preload: 'metadata', src: converted.data, 'aria-label': mediaFile });
          media.append(player);
          if (isVideo) hint.textContent = t('videoHint');
        }
      },
      stop() { for (const m of media.querySelectorAll('audio, video')) m.pause(); },
    };
  }

  // ---- more information ----

  function openMoreInformation(target) {
    const trimmed = trimBlanks(target || '');
    if (!trimmed) return;
    if (trimmed.startsWith('www')) {
      window.open(`https://${trimmed}`, '_blank', 'noopener');
      return;
    }
    const name = trimmed.replace(/\\/g, '/');
    if (data.pages[name]) showPage(name);
    else ask(t('couldNotBrowse'));
  }

  // Only names inside the page's own bundle resolve; "a/../b" steps are followed.
  function resolveName(base, relative) {
    const parts = base.split('/').slice(0, -1);
    for (const step of relative.split('#')[0].split('?')[0].split('/')) {
      if (step === '..') parts.pop();
      else if (step !== '.' && step !== '') parts.push(step);
    }
    return parts.join('/');
  }

  // A bundled file a page links (a PDF, a picture) opens in a new tab, from a
  // blob: browsers refuse to open data addresses in a tab.
  function openFile(dataUri) {
    const [head, base64] = dataUri.split(',');
    const type = head.slice('data:'.length).split(';')[0];
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    window.open(URL.createObjectURL(new Blob([bytes], { type })), '_blank', 'noopener');
  }

  // A bundled page is shown in a frame of this page: links to other bundled
  // pages stay in the frame, others open in a new tab; its pictures come
  // from the bundle.
  function showPage(name) {
    const returnTo = current;
    const returnFocus = document.activeElement;
    const frameElement = el('iframe', { id: 'pageFrame', title: name });
    const close = button('closePage', () => { dialogPage.close(); });
    const dialogPage = el('dialog', { id: 'pageDialog', className: 'page-dialog', 'aria-label': name },
      el('div', { className: 'buttons' }, close), frameElement);
    dialogPage.addEventListener('close', () => { dialogPage.remove(); if (current === returnTo) returnFocus?.focus?.(); });
    document.body.append(dialogPage);
    const load = (pageName) => {
      const doc = new DOMParser().parseFromString(data.pages[pageName], 'text/html');
      for (const node of doc.querySelectorAll('script, iframe, object, embed, base, link[rel~="stylesheet"]')) node.remove();
      for (const node of doc.querySelectorAll('[src]')) {
        const file = data.files[resolveName(pageName, node.getAttribute('src'))];
        if (file) node.setAttribute('src', file);
        else node.removeAttribute('src');
      }
      frameElement.srcdoc = `<!DOCTYPE html>${doc.documentElement.outerHTML}`;
      frameElement.title = doc.title || pageName;
      frameElement.onload = () => {
        frameElement.contentDocument?.addEventListener('click', (event) => {
          const link = event.target.closest?.('a[href]');
          if (!link) return;
          const href = link.getAttribute('href');
          if (href.startsWith('#')) return;
          event.preventDefault();
          const bundled = resolveName(pageName, href);
          if (data.pages[bundled]) load(bundled);
          else if (data.files[bundled]) openFile(data.files[bundled]);
          else if (/^https?:\/\//i.test(href)) window.open(href, '_blank', 'noopener');
          else if (href.startsWith('www')) window.open(`https://${href}`, '_blank', 'noopener');
        });
      };
    };
    load(name);
    dialogPage.showModal();
    close.focus();
  }

  // ---- the main view ----

  // The kinds in the order of the desktop's buttons, from the top.
  const kinds = [
    { name: 'MultipleChoice', key: 'multipleChoice', button: 'kindMultipleChoice', id: 'cmdMultiple', view: multipleChoiceView },
    { name: 'Matching', key: 'matching', button: 'kindMatching', id: 'cmdMatching', view: matchingView },
    { name: 'TrueFalse', key: 'trueFalse', button: 'kindTrueFalse', id: 'cmdTrue', view: trueFalseView },
    { name: 'FillInBlank', key: 'fillInBlank', button: 'kindFillInBlank', id: 'cmdFill', view: fillInBlankView },
    { name: 'Essay', key: 'essay', button: 'kindEssay', id: 'cmdEssay', view: essayView },
    { name: 'Choice', key: 'choice', button: 'kindChoice', id: 'cmdChoice', view: choiceKindView },
  ];
  const views = new Map();

  function showMain(focusKind) {
    show('main', () => {
      const list = el('ul', { className: 'kinds' });
      for (const kind of kinds) {
        if (!quiz.scan.includes(kind.name)) continue;
        list.append(el('li', {}, button(kind.button, () => showKind(kind), { id: kind.id, disabled: !attempt.ready })));
      }
      const help = button('helpContents', () => showHelp(), { id: 'mnuContents', 'aria-label': `${t('help')}: ${t('helpContents')}` });
      const root = el('section', { className: 'view main' },
        el('h1', { id: 'caption', text: t('pageTitle', data.title) }),
        timeLeftLabel(),
        el('nav', { 'aria-label': t('questions') }, list),
        el('p', { className: 'toolbar' }, resultsButton(), help, startAgainButton(), lms?.finishButton()));
      return { root, firstFocus: () => (focusKind ? root.querySelector(`#${focusKind}`) : root.querySelector('.kinds button')) };
    });
  }

  // A kind's view keeps its answers while it is open, also over a visit to
  // the help, as a desktop window keeps them until it is closed.
  function showKind(kind) {
    show(kind.name, () => {
      if (!views.has(kind.name)) views.set(kind.name, kind.view(shownQuiz[kind.key]));
      const view = views.get(kind.name);
      view.refresh?.();
      return view;
    });
  }

  // ---- one click on a choice: multiple choice and true/false ----

  function choiceFlow({ kind, count, isRight, render, accepts }) {
    const chosen = Array.from({ length: count }, (_, i) => lms?.answerOf(kind, i + 1) ?? '');
    let number = count > 0 ? Math.min(count, lms?.positionIn(kind) ?? 1) : 0;
    const state = {
      get number() { return number; },
      chosen,
      allAnswered: () => chosen.every((c) => c !== ''),
      countWrong: () => chosen.filter((c, i) => !isRight(i + 1, c)).length,
      choose(choice) {
        if (!accepts()) return;
        chosen[number - 1] = choice;
        lms?.answered(kind, number, choice, isRight(number, choice));
        state.onChosen();
        if (number < count) {
          number += 1;
          render();
        } else {
          state.highlight();
        }
      },
      go(n) {
        if (n < 1 || n > count) return;
        number = n;
        render();
      },
    };
    return state;
  }

  // A kind whose questions differ in their choices gives `shape` (shows the
  // question's own choices), `press` (what a press on a choice does),
  // `isChosen` (whether a choice is part of the answer) and `below` (a
  // control under the choices).
  function choiceView({ kind, section, count, captionKey, titleKey, noneKey, choices, isRight, questionName, hints, groupName,
    rightChoice = () => '', choiceName = (c) => c, answerRecord = null, shape, press, isChosen = (chosen, value) => chosen === value, below }) {
    const hint = hintLine();
    const scoreButton = button('showScore', () => showScore(), { id: 'cmdScore', hidden: true });
    const score = el('p', { id: 'lblScore', className: 'score', hidden: true });
    const question = el('p', { id: 'Label1', className: 'question' });
    const group = el('div', { role: 'radiogroup', 'aria-labelledby': 'Label1', className: `choices ${groupName}` });
    const info = button('moreInformation', () => openMoreInformation(section.questions[flow.number - 1].infoUrl), { id: 'cmdInfo' });
    const prev = button('previous', () => flow.go(flow.number - 1), { id: 'cmdPrev' });
    const next = button('next', () => flow.go(flow.number + 1), { id: 'cmdNextQuestion' });
    const attachment = attachmentArea(hint, hints.picture);
    hint.hintFor(info, hints.info);
    const { root, heading } = frame(t(titleKey), [scoreButton]);
    const choiceButtons = choices.map((choice) => {
      const b = el('button', { type: 'button', role: 'radio', 'aria-checked': 'false', id: choice.id, className: `choice ${choice.className ?? ''}`,
        onclick: () => pressChoice(choice.value) });
      hint.hintFor(b, hints.choice);
      group.append(b);
      return b;
    });
    const flow = choiceFlow({ kind, count, isRight, accepts: () => count > 0 && takingAnswers(), render: () => render() });
    const pressChoice = (value) => (press ? press(flow, value) : flow.choose(value));
    flow.onChosen = () => {
      const complete = flow.allAnswered();
      scoreButton.hidden = !complete;
      if (!complete) score.hidden = true;
    };
    const explained = choiceExplanation({ kind, flow, isRight, rightChoice, choiceName });
    flow.highlight = () => { highlight(); explained.update(); };
    if (lms && count > 0) flow.onChosen();
    function showScore() {
      score.textContent = t('wrong', flow.countWrong());
      score.hidden = false;
      announce(score.textContent);
      if (answerRecord) for (let n = 1; n <= count; n += 1) takeResult({ ...answerRecord(n, flow.chosen[n - 1]), correct: isRight(n, flow.chosen[n - 1]) });
      explained.scoreShown();
    }
    function highlight() {
      const choice = flow.chosen[flow.number - 1];
      const firstChosen = Math.max(0, choices.findIndex((c) => isChosen(choice, c.value)));
      choices.forEach((c, i) => {
        choiceButtons[i].setAttribute('aria-checked', String(isChosen(choice, c.value)));
        choiceButtons[i].tabIndex = i === firstChosen ? 0 : -1;
      });
    }
    function render() {
      const n = flow.number;
      const q = section.questions[n - 1];
      heading.textContent = t(captionKey, captionNumber(n), captionNumber(count));
      lms?.shown(kind, n);
      document.title = heading.textContent;
      question.textContent = questionName(q);
      choices.forEach((c, i) => { choiceButtons[i].textContent = c.text(q); });
      shape?.(q, { buttons: choiceButtons, group });
      info.disabled = trimBlanks(q.infoUrl).length === 0;
      prev.disabled = n <= 1;
      next.disabled = n >= count;
      attachment.prepare(q.mediaFile);
      highlight();
      explained.update();
      if (group.contains(document.activeElement) || document.activeElement === document.body) focusChoice();
    }
    function focusChoice() {
      const checked = choiceButtons.find((b) => b.tabIndex === 0) ?? choiceButtons[0];
      checked.focus();
    }
    // Arrow keys move within the radio group as they do in every radio group;
    // the letter keys choose as they do on the desktop.
    group.addEventListener('keydown', (event) => {
      const shown = choiceButtons.filter((b) => !b.hidden);
      const index = shown.indexOf(document.activeElement);
      if (index < 0) return;
      const step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[event.key];
      if (step) {
        event.preventDefault();
        shown[(index + step + shown.length) % shown.length].focus();
      }
    });
    root.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey || count === 0) return;
      if (event.target.closest('input, textarea')) return;
      if (event.key === 'PageDown') { event.preventDefault(); flow.go(flow.number + 1); return; }
      if (event.key === 'PageUp') { event.preventDefault(); flow.go(flow.number - 1); return; }
      const index = choices.findIndex((c, i) => c.keys.includes(event.key.toLowerCase()) && !choiceButtons[i].hidden);
      if (index >= 0) {
        event.preventDefault();
        const at = flow.number;
        pressChoice(choices[index].value);
        // A choice that stays on its question keeps the focus, as a box ticked in a set does.
        if (flow.number === at) choiceButtons[index].focus();
        else focusChoice();
      }
    });
    const nav = el('div', { className: 'steps' }, prev, next, info);
    root.append(el('div', { className: 'board' }, question, group, below, explained.node, nav, attachment.area, el('div', { className: 'score-line' }, score), hint));
    if (count === 0) {
      question.textContent = t(noneKey);
      for (const b of [...choiceButtons, prev, next, info]) b.disabled = true;
    }
    return {
      root,
      refresh: () => { if (count > 0) render(); },
      firstFocus: () => (count > 0 ? choiceButtons.find((b) => b.tabIndex === 0) ?? choiceButtons[0] : null),
      stop: () => attachment.stop(),
      flow,
    };
  }

  function multipleChoiceView(section) {
    const count = section.outcome === 'read' ? section.questionCount : 0;
    const letters = ['a', 'b', 'c'];
    const fields = ['choiceA', 'choiceB', 'choiceC'];
    return choiceView({
      kind: 'multipleChoice', section, count,
      captionKey: 'mcCaption', titleKey: 'mcTitle', noneKey: 'mcNone',
      groupName: 'mc',
      questionName: (q) => q.text,
      choices: letters.map((letter, i) => ({
        value: letter, id: `lblanswer${i + 1}`, keys: [letter],
        text: (q) => `  ${trimBlanks(q[fields[i]])}`,
      })),
      isRight: (n, choice) => choice === section.questions[n - 1].rightLetter,
      rightChoice: (n) => section.questions[n - 1].rightLetter,
      answerRecord: (n, choice) => multipleChoiceRecord(n, choice),
      hints: { choice: 'choiceHint', picture: 'pictureHint', info: 'mcInfoHint' },
    });
  }

  function trueFalseView(section) {
    const count = section.outcome === 'read' ? section.questionCount : 0;
    const keyFor = (letter, translated) => [...new Set([letter, translated.toLowerCase()].filter((k) => /^\p{L}$/u.test(k)))];
    const trueKeys = keyFor('t', t('keyTrue'));
    const falseKeys = keyFor('f', t('keyFalse')).filter((k) => !trueKeys.includes(k));
    return choiceView({
      kind: 'trueFalse', section, count,
      captionKey: 'tfCaption', titleKey: 'tfTitle', noneKey: 'tfNone',
      groupName: 'tf',
      questionName: (q) => q.text,
      choices: [
        { value: 'true', id: 'lblanswer1', keys: trueKeys, className: 'true', text: () => t('true') },
        { value: 'false', id: 'lblanswer2', keys: falseKeys, className: 'false', text: () => t('false') },
      ],
      // An empty answer in the file never matches.
      isRight: (n, choice) => {
        const answer = section.questions[n - 1].answer;
        return answer !== '' && answer === choice;
      },
      rightChoice: (n) => section.questions[n - 1].answer,
      choiceName: (choice) => ({ true: t('true'), false: t('false') }[choice] ?? choice),
      answerRecord: (n, choice) => trueFalseRecord(section.questions[n - 1], n, choice),
      hints: { choice: 'choiceHint', picture: 'pictureHint', info: 'tfInfoHint' },
    });
  }

  // ---- choice questions: two to ten answers, one or several of them right ----

  const answerLetters = [...'abcdefghij'];
  // A set as the file's key writes it: its letters once each, in order ("ca" is "ac").
  const letterSet = (letters) => answerLetters.filter((l) => letters.includes(l)).join('');

  // One right answer is a radio choice that moves on, as in multiple choice;
  // several are check boxes that make a set, taken by Next (or Enter). A
  // question counts right only when its set is the key.
  // A question's answers in the order drawn for the attempt, lettered by
  // their places; the key follows its answers' texts.
  function shuffledAnswers(question, number) {
    const order = drawnPositions(question.answers.length, `choice:${number}`);
    const key = order.map((from, place) => (question.key.includes(answerLetters[from]) ? answerLetters[place] : '')).join('');
    return { ...question, answers: order.map((i) => question.answers[i]), key, fileLetters: order.map((i) => answerLetters[i]) };
  }
  // A set as the file letters it, and back: each letter through the
  // question's drawn order.
  function fileSet(place, set) {
    const letters = shownQuiz.choice?.questions?.[place - 1]?.fileLetters;
    return letters && set ? letterSet([...set].map((l) => letters[answerLetters.indexOf(l)] ?? l)) : set;
  }
  function shownSet(place, set) {
    const letters = shownQuiz.choice?.questions?.[place - 1]?.fileLetters;
    return letters && set ? letterSet([...set].map((l) => answerLetters[letters.indexOf(l)] ?? l)) : set;
  }

  // A set's answers as the quiz writes them, "a. Saturn; c. Uranus", in the
  // file's letters whatever order they were shown in, as multiple choice's.
  function answersOfSet(q, letters) {
    return [...letters].map((l) => answerLetters.indexOf(l)).filter((i) => i >= 0 && i < q.answers.length)
      .map((i) => `${answerLetters[i]}. ${q.answers[i]}`).join('; ');
  }
  function choiceRecord(place, set) {
    const q = data.quiz.choice.questions[fileNumberOf('choice', place) - 1];
    return { kind: 'choice', number: place, question: q.text, given: answersOfSet(q, fileSet(place, set)), right: answersOfSet(q, q.key) };
  }

  function choiceKindView(section = { outcome: 'noSection' }) {
    const count = section.outcome === 'read' ? section.questionCount : 0;
    const manyRight = (q) => q.key.length > 1;
    const isRight = (n, choice) => choice !== '' && choice === section.questions[n - 1].key;
    const takeSet = button('choiceNext', () => view.flow.choose(view.flow.chosen[view.flow.number - 1]), { id: 'cmdNext', hidden: true });
    function toggle(flow, value) {
      if (!takingAnswers()) return;
      const n = flow.number;
      const now = flow.chosen[n - 1];
      const set = letterSet(now.includes(value) ? now.replace(value, '') : now + value);
      flow.chosen[n - 1] = set;
      lms?.answered('choice', n, set, isRight(n, set));
      flow.onChosen();
      flow.highlight();
    }
    const view = choiceView({
      kind: 'choice', section, count,
      captionKey: 'choiceCaption', titleKey: 'choiceTitle', noneKey: 'choiceNone',
      groupName: 'choice-list',
      questionName: (q) => q.text,
      choices: answerLetters.map((letter, i) => ({
        value: letter, id: `optAnswer${i + 1}`, keys: [letter],
        text: (q) => (i < q.answers.length ? `${letter}. ${q.answers[i]}` : ''),
      })),
      isRight,
      rightChoice: (n) => section.questions[n - 1].key,
      // A set as the student reads it: "ac" is "a, c".
      choiceName: (choice) => [...choice].join(', '),
      answerRecord: (n, choice) => choiceRecord(n, choice),
      isChosen: (chosen, value) => chosen.includes(value),
      press: (flow, value) => {
        if (manyRight(section.questions[flow.number - 1])) toggle(flow, value);
        else flow.choose(value);
      },
      shape: (q, { buttons, group }) => {
        const many = manyRight(q);
        group.setAttribute('role', many ? 'group' : 'radiogroup');
        group.setAttribute('aria-label', t('choiceAnswers'));
        group.removeAttribute('aria-labelledby');
        buttons.forEach((b, i) => {
          b.hidden = i >= q.answers.length;
          b.setAttribute('role', many ? 'checkbox' : 'radio');
          b.id = `${many ? 'chkAnswer' : 'optAnswer'}${i + 1}`;
          b.setAttribute('aria-describedby', 'Label1');
        });
        // Next takes the set and moves on: the step to the next question
        // beside it would only say the same.
        const focused = document.activeElement;
        takeSet.hidden = !many;
        view.root.querySelector('#cmdNextQuestion').hidden = many;
        // A step that hides the button it was taken with hands the focus to
        // the answers, as the desktop window gives it to the first.
        if (focused?.hidden) queueMicrotask(() => view.firstFocus()?.focus());
      },
      below: takeSet,
      hints: { choice: 'choiceHint', picture: 'pictureHint', info: 'choiceInfoHint' },
    });
    if (count === 0) view.root.querySelector('.choices').hidden = true;
    // Enter takes a set as Next does; in a radio choice it chooses, as Space does.
    view.root.querySelector('.choices').addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || takeSet.hidden || count === 0) return;
      event.preventDefault();
      takeSet.click();
    });
    return view;
  }

  // ---- fill in the blank ----

  // The blanks between a "[" and the next "]" become non-breaking, so that a
  // gap moves to the next line whole.
  function keepGapsWhole(sentence) {
    return sentence.replace(/\[[^\]]*\]/g, (gap) => gap.replace(/ /g, '\u00a0'));
  }

  function fillInBlankView(section) {
    const count = section.outcome === 'read' ? section.questionCount : 0;
    let number = count > 0 ? Math.min(count, lms?.positionIn('fillInBlank') ?? 1) : 0;
    const hint = hintLine();
    const { root, heading } = frame(t('kindFillInBlank'), []);
    const sentence = el('p', { id: 'Label1', className: 'question' });
    const answer = el('input', { type: 'text', id: 'txtAnswer', autocomplete: 'off', spellcheck: 'false' });
    const label = el('label', { for: 'txtAnswer', text: t('yourAnswer') });
    const check = button('checkAnswer', () => checkAnswer(), { id: 'cmdCheck' });
    const verdict = el('p', { id: 'lblCheck', className: 'verdict', hidden: true });
    const rightAnswer = el('p', { id: 'lblCorrect', className: 'right-answer', hidden: true });
    const prev = button('previous', () => go(number - 1), { id: 'cmdPrev' });
    const next = button('next', () => go(number + 1), { id: 'cmdNext' });
    const explanation = explanationPanel('fillInBlank');
    hint.hintFor(answer, 'fillAnswerHint');
    hint.hintFor(check, 'fillCheckHint');
    hint.hintFor(next, 'fillNextHint');
    answer.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') { event.preventDefault(); checkAnswer(); }
    });
    root.append(el('div', { className: 'board' }, sentence,
      el('div', { className: 'answer-row' }, label, answer, check),
      el('div', { className: 'verdict-line' }, verdict, rightAnswer), explanation.node,
      el('div', { className: 'steps' }, prev, next), hint));

    function render() {
      heading.textContent = t('fillCaption', captionNumber(number), captionNumber(count));
      document.title = heading.textContent;
      sentence.textContent = keepGapsWhole(section.questions[number - 1].text);
      answer.value = lms?.answerOf('fillInBlank', number) ?? '';
      lms?.shown('fillInBlank', number);
      verdict.hidden = true;
      rightAnswer.hidden = true;
      explanation.hide();
      prev.disabled = number <= 1;
      next.disabled = number >= count;
    }
    function go(n) {
      if (n < 1 || n > count) return;
      number = n;
      render();
      answer.focus();
    }
    async function checkAnswer() {
      if (count === 0 || !takingAnswers()) return;
      if (answer.value === '') {
        await ask(t('noAnswer'));
        answer.focus();
        return;
      }
      const q = section.questions[number - 1];
      const right = q.answer;
      verdict.hidden = false;
      const isRight = isAcceptedAnswer(answer.value, right, feedbackOf('fillInBlank', number).extraAnswers);
      lms?.answered('fillInBlank', number, answer.value, isRight);
      takeResult(fillInBlankRecord(q, number, answer.value, isRight));
      // The explanation follows the verdict, never comes before it.
      explanation.show(feedbackOf('fillInBlank', number).explanation ?? '');
      if (isRight) {
        verdict.textContent = t('correct');
        verdict.className = 'verdict correct';
        rightAnswer.hidden = true;
        announce(verdict.textContent);
        return;
      }
      verdict.textContent = t('wrongVerdict');
      verdict.className = 'verdict wrong';
      rightAnswer.replaceChildren(el('span', { className: 'visually-hidden', text: `${t('rightAnswer')}: ` }), right);
      rightAnswer.hidden = false;
      announce(`${verdict.textContent}. ${t('rightAnswer')}: ${right}`);
    }
    root.addEventListener('keydown', (event) => {
      if (event.key === 'PageDown') { event.preventDefault(); go(number + 1); }
      if (event.key === 'PageUp') { event.preventDefault(); go(number - 1); }
    });
    if (count === 0) {
      sentence.textContent = t('fillNone');
      for (const c of [answer, check, prev, next]) c.disabled = true;
    } else {
      render();
    }
    return { root, firstFocus: () => (count > 0 ? answer : null), refresh: () => {} };
  }

  // ---- matching ----

  // definitionOrder, numbered from 1 (element 0 unused). Every step draws
  // from all n places, as the desktop shuffles.
  function shuffledOrder(n) {
    const order = Array.from({ length: n + 1 }, (_, j) => j);
    for (let j = 1; j <= n; j += 1) {
      const k = Math.min(n, Math.max(1, Math.floor(Math.random() * n) + 1));
      [order[k], order[j]] = [order[j], order[k]];
    }
    return order;
  }

  function matchingView(section) {
    const tooMany = section.outcome === 'tooManyTerms';
    const count = tooMany ? 0 : section.termCount;
    const { root } = frame(t('matchingTitle'), []);
    const letterAt = (position) => String.fromCharCode(96 + position);
    const order = section.definitionOrder ?? shuffledOrder(count);
    // The right letter for the term on row r: the letter of the row showing
    // the definition with the term's number in the file.
    const termNumberAt = (row) => fileNumberOf('matching', row + 1);
    const correctLetters = Array.from({ length: count }, (_, row) => letterAt(order.indexOf(termNumberAt(row))));
    const boxes = [];
    const letters = [];
    const termTexts = [];
    const definitionTexts = [];
    let picked = null;
    let wrongCount = 0;

    const score = el('p', { id: 'lblScore', className: 'score', hidden: true });
    const clear = button('clear', () => clearBoxes(), { id: 'Command1' });
    const info = button('moreInformation', () => openMoreInformation(section.infoUrl), { id: 'cmdInfo', disabled: !section.infoUrl });
    const scoreButton = button('score', () => showScore(), { id: 'cmdScore', disabled: true });
    const table = el('div', { className: 'matching', role: 'group', 'aria-label': t('matchingTitle') });
    const explanation = explanationPanel('matching');
    const instructions = el('p', { className: 'hint', id: 'matchingHelp', text: t('matchingHow') });

    for (let row = 0; row < count; row += 1) {
      const term = section.terms[row];
      const definition = section.definitions[order[row + 1] - 1];
      termTexts.push(term);
      definitionTexts.push(definition);
      const box = el('button', { type: 'button', className: 'box', id: `lblHolder_${row}`, draggable: 'true', 'aria-describedby': 'matchingHelp' });
      const letter = el('button', { type: 'button', className: 'letter', id: `lblDefOrder_${row}`, draggable: 'true', text: letterAt(row + 1), 'aria-describedby': 'matchingHelp' });
      box.dataset.letter = '';
      boxes.push(box);
      letters.push(letter);
      table.append(el('div', { className: 'row' },
        el('span', { className: 'term', id: `LblTerm_${row}`, text: term }),
        el('span', { className: 'order', 'aria-hidden': 'true', text: `${row + 1}.` }),
        box,
        letter,
        el('span', { className: 'definition', id: `LblDefinition_${row}`, text: definition })));
    }
    root.append(el('div', { className: 'board' }, el('div', { className: 'score-line' }, score), instructions, table,
      el('div', { className: 'steps' }, clear, info, scoreButton), explanation.node));

    const isBox = (node) => boxes.includes(node);
    const isLetter = (node) => letters.includes(node);

    function nameRows() {
      boxes.forEach((box, row) => {
        box.textContent = box.dataset.letter;
        box.setAttribute('aria-label', t('termBox', row + 1, trimBlanks(termTexts[row]), box.dataset.letter || t('empty')));
        letters[row].setAttribute('aria-label', t('letterName', letterAt(row + 1), trimBlanks(definitionTexts[row])));
      });
    }
    function setPicked(node) {
      if (picked) picked.classList.remove('picked'), picked.setAttribute('aria-pressed', 'false');
      picked = node;
      if (picked) picked.classList.add('picked'), picked.setAttribute('aria-pressed', 'true');
    }
    const placed = (letter) => letter.getAttribute('aria-disabled') === 'true';
    function setPlaced(letterText, isPlaced) {
      const row = letterText ? letterText.charCodeAt(0) - 97 : -1;
      if (row < 0 || row >= count) return;
      letters[row].setAttribute('aria-disabled', String(isPlaced));
      letters[row].draggable = !isPlaced;
    }
    function effectOf(source, target) {
      if (count === 0 || !source) return 'nothing';
      if (isLetter(source)) return !placed(source) && isBox(target) ? 'letterOnBox' : 'nothing';
      if (isBox(source)) {
        if (source.dataset.letter === '') return 'nothing';
        if (isBox(target)) return 'boxOnBox';
        if (isLetter(target) || target === table) return 'boxTakenOff';
      }
      return 'nothing';
    }
    function apply(effect, source, target) {
      if (!takingAnswers()) return false;
      if (effect === 'letterOnBox') {
        score.hidden = true;
        if (target.dataset.letter) setPlaced(target.dataset.letter, false);
        target.dataset.letter = source.textContent;
        setPlaced(source.textContent, true);
        checkCompleteness();
      } else if (effect === 'boxOnBox') {
        score.hidden = true;
        const held = target.dataset.letter;
        target.dataset.letter = source.dataset.letter;
        source.dataset.letter = held;
        checkCompleteness();
      } else if (effect === 'boxTakenOff') {
        takeBoxOff(source);
      }
      return effect !== 'nothing';
    }
    function takeBoxOff(box) {
      if (box.dataset.letter) setPlaced(box.dataset.letter, false);
      box.dataset.letter = '';
      nameRows();
      if (lms) tellPlatform();
      score.hidden = true;
      scoreButton.disabled = true;
    }
    function pickOrPlace(target) {
      if (!takingAnswers()) return;
      const pickable = count > 0 && (isBox(target) || (isLetter(target) && !placed(target)));
      const source = picked;
      if (!source) {
        if (pickable) setPicked(target);
        return;
      }
      setPicked(null);
      if (!apply(effectOf(source, target), source, target) && pickable && target !== source) setPicked(target);
    }
    // The platform hears each term by its number in the file, its box as the
    // number of the definition in it: both stay the same whatever the shuffle.
    function tellPlatform() {
      boxes.forEach((box, row) => {
        const placedRow = box.dataset.letter ? box.dataset.letter.charCodeAt(0) - 97 : -1;
        const definition = placedRow >= 0 ? order[placedRow + 1] : 0;
        if (definition !== (lms.answerOf('matching', row + 1) || 0)) lms.answered('matching', row + 1, definition, definition === termNumberAt(row));
      });
    }
    function placeKept() {
      inShownOrder('matching', lms.answersOf('matching')).forEach((definition, row) => {
        const placedRow = order.indexOf(definition) - 1;
        if (definition > 0 && placedRow >= 0 && row < count) {
          boxes[row].dataset.letter = letterAt(placedRow + 1);
          setPlaced(letterAt(placedRow + 1), true);
        }
      });
      checkCompleteness();
    }
    function checkCompleteness() {
      nameRows();
      if (lms) tellPlatform();
      const complete = boxes.every((box) => box.dataset.letter !== '');
      scoreButton.disabled = !complete;
      if (!complete) return;
      wrongCount = boxes.filter((box, row) => box.dataset.letter !== correctLetters[row]).length;
    }
    function showScore() {
      score.textContent = t('wrong', wrongCount);
      score.hidden = false;
      announce(score.textContent);
      explanation.show(feedbackOf('matching', 0).explanation ?? '');
      recordMatching();
    }
    // Each term with the definition in its box. An order drawn for the
    // attempt is written in the file's letters, as the desktop writes it.
    function recordMatching() {
      const lettered = (letter) => {
        const row = letter ? letter.charCodeAt(0) - 97 : -1;
        if (row < 0 || row >= count) return letter;
        return `${section.definitionOrder ? letterAt(order[row + 1]) : letter}. ${definitionTexts[row].trim()}`;
      };
      boxes.forEach((box, row) => takeResult(matchingRecord(termTexts[row].trim(), row + 1, lettered(box.dataset.letter),
        lettered(correctLetters[row]), box.dataset.letter === correctLetters[row])));
    }
    function clearBoxes() {
      if (!takingAnswers()) return;
      setPicked(null);
      explanation.hide();
      boxes.forEach((box, row) => { box.dataset.letter = ''; setPlaced(letterAt(row + 1), false); });
      scoreButton.disabled = true;
      score.hidden = true;
      nameRows();
      if (lms) tellPlatform();
    }
    for (const control of [...boxes, ...letters]) {
      control.addEventListener('click', () => pickOrPlace(control));
      control.addEventListener('keydown', (event) => {
        if (event.key === 'Delete' && isBox(control) && control.dataset.letter && takingAnswers()) {
          event.preventDefault();
          setPicked(null);
          takeBoxOff(control);
        } else if (event.key === 'Escape' && picked) {
          event.preventDefault();
          setPicked(null);
        }
      });
      control.addEventListener('dragstart', (event) => {
        if (effectOf(control, isBox(control) ? table : boxes[0]) === 'nothing' && !(isLetter(control) && !placed(control))) {
          event.preventDefault();
          return;
        }
        setPicked(null);
        event.dataTransfer.setData('application/x-brightquill-matching', control.id);
        event.dataTransfer.effectAllowed = 'move';
      });
    }
    const dropTarget = (node) => node.closest?.('.box, .letter') ?? table;
    const dragged = (event) => document.getElementById(event.dataTransfer.getData('application/x-brightquill-matching'));
    table.addEventListener('dragover', (event) => {
      if (event.dataTransfer.types.includes('application/x-brightquill-matching')) event.preventDefault();
    });
    table.addEventListener('drop', (event) => {
      event.preventDefault();
      const source = dragged(event);
      if (source && table.contains(source)) apply(effectOf(source, dropTarget(event.target)), source, dropTarget(event.target));
    });
    nameRows();
    if (lms && count > 0) placeKept();
    return {
      root,
      firstFocus: () => boxes[0] ?? clear,
    };
  }

  // ---- essay ----

  const storageKey = `brightquill-essay-${data.sha256}`;

  function readDraft() {
    try {
      const kept = JSON.parse(localStorage.getItem(storageKey) || 'null');
      if (kept && Array.isArray(kept.answers) && kept.answers.some((a) => a !== '')) return kept;
    } catch (e) { /* no draft */ }
    return null;
  }

  function essayView(section) {
    const count = section.outcome === 'read' ? section.questionCount : 0;
    const answers = Array.from({ length: count }, (_, i) => lms?.answerOf('essay', i + 1) ?? '');
    let number = count > 0 ? Math.min(count, lms?.positionIn('essay') ?? 1) : 0;
    let keepTimer = 0;
    let draftRefused = false;
    const hint = hintLine();
    const paste = button('paste', () => copyAnswers(), { id: 'mnuPaste', disabled: count === 0 });
    const print = button('print', () => printAnswers(), { id: 'mnuPrint', disabled: count === 0 });
    const explanation = essayExplanation(() => number);
    const { root, heading } = frame(t('essayTitle'), [paste, print, explanation.item].filter(Boolean));
    const question = el('p', { id: 'lblQuestion', className: 'question' });
    const answer = el('textarea', { id: 'txtAnswer', rows: '6', disabled: count === 0 });
    const label = el('label', { for: 'txtAnswer', text: t('yourAnswer') });
    const prev = button('previous', () => go(number - 1), { id: 'cmdPrev' });
    const next = button('next', () => go(number + 1), { id: 'cmdNext' });
    const info = button('moreInformation', () => openMoreInformation(section.infoUrl[number - 1]), { id: 'cmdInfo' });
    const status = el('p', { id: 'lblDraftStatus', className: 'status', role: 'status' });
    const copyArea = el('div', { className: 'copy-fallback', hidden: true });
    hint.hintFor(next, 'essayNextHint');
    hint.hintFor(info, 'essayInfoHint');
    hint.hintFor(answer, 'essayAnswerHint');
    root.append(el('div', { className: 'board' }, question, label, answer, el('div', { className: 'steps' }, prev, next, info),
      explanation.node, hint, status, copyArea));
    answers.forEach((text, i) => recordEssay(section.questions[i], i + 1, text));

    answer.addEventListener('input', () => {
      if (!takingAnswers()) return;
      answers[number - 1] = answer.value;
      recordEssay(section.questions[number - 1], number, answer.value);
      lms?.answered('essay', number, answer.value, null);
      clearTimeout(keepTimer);
      keepTimer = setTimeout(keepDraft, 300);
    });
    function keepDraft() {
      clearTimeout(keepTimer);
      try {
        localStorage.setItem(storageKey, JSON.stringify({ saved: new Date().toISOString(), answers: inFileOrder('essay', answers) }));
      } catch (e) {
        if (!draftRefused) status.textContent = t('draftFailure', t('storageRefused'));
        draftRefused = true;
      }
    }
    function render() {
      heading.textContent = t('essayCaption', String(number), captionNumber(count));
      document.title = heading.textContent;
      question.textContent = section.questions[number - 1];
      answer.value = answers[number - 1];
      explanation.hide();
      lms?.shown('essay', number);
      prev.disabled = number <= 1;
      next.disabled = number >= count;
      info.disabled = !section.infoUrl[number - 1];
    }
    function go(n) {
      if (n < 1 || n > count) return;
      number = n;
      render();
      answer.focus();
      answer.setSelectionRange(answer.value.length, answer.value.length);
    }
    function clipboardText() {
      return section.questions.slice(0, count).map((q, i) => `${q}\r\n\r\n${answers[i]}\r\n\r\n`).join('');
    }
    async function copyAnswers() {
      const text = clipboardText();
      explanation.offer();
      try {
        await navigator.clipboard.writeText(text);
        announce(t('copied'));
        return;
      } catch (e) { /* refused: the text area below */ }
      const area = el('textarea', { readonly: true, rows: '6', 'aria-label': t('copyFallback'), id: 'copyText' });
      area.value = text;
      copyArea.replaceChildren(el('p', { text: t('copyFallback') }), area);
      copyArea.hidden = false;
      area.focus();
      area.select();
      let copied = false;
      try { copied = document.execCommand('copy'); } catch (e) { copied = false; }
      announce(copied ? t('copied') : t('copyFallback'));
    }
    // The student's name is offered: without one the sheet keeps its line to
    // write it on.
    async function printAnswers() {
      const student = (await askStudentName()) ?? '';
      const sheet = document.getElementById('print-sheet') ?? el('pre', { id: 'print-sheet', 'aria-hidden': 'true' });
      sheet.textContent = essayPrintLines(data.title, section.questions.slice(0, count), answers, new Date(), student).join('\n');
      document.body.append(sheet);
      window.print();
      explanation.offer();
    }
    root.addEventListener('keydown', (event) => {
      if (event.key === 'PageDown') { event.preventDefault(); go(number + 1); }
      if (event.key === 'PageUp') { event.preventDefault(); go(number - 1); }
    });
    // Essays the platform kept come back without the draft's question.
    let offered = lms?.essaysKept() ?? false;
    const view = {
      root,
      firstFocus: () => (count > 0 ? answer : null),
      refresh: () => {
        if (count === 0) {
          heading.textContent = section.outcome === 'read' ? t('essayCaption', '1', '') : t('essayTitle');
          for (const c of [prev, next, info]) c.disabled = true;
          return;
        }
        render();
        if (offered) return;
        offered = true;
        const kept = readDraft();
        if (!kept) return;
        const saved = new Date(kept.saved);
        const when = [new Intl.DateTimeFormat(language, { dateStyle: 'short' }).format(saved),
          new Intl.DateTimeFormat(language, { timeStyle: 'short' }).format(saved)];
        setTimeout(async () => {
          if ((await ask(t('keptDraft', ...when), ['yes', 'no'], 'yes')) === 'yes') {
            const keptAnswers = inShownOrder('essay', Array.from({ length: count }, (_, i) => kept.answers[i]));
            for (let i = 0; i < count; i += 1) answers[i] = String(keptAnswers[i] ?? '');
            answers.forEach((text, i) => recordEssay(section.questions[i], i + 1, text));
            render();
          } else {
            try { localStorage.removeItem(storageKey); } catch (e) { /* nothing kept */ }
          }
          answer.focus();
        }, 0);
      },
      beforeLeave: async () => {
        if (count === 0) return true;
        const leave = (await ask(t('essayClose'), ['yes', 'no'], 'no')) === 'yes';
        if (leave) keepDraft();
        return leave;
      },
    };
    return view;
  }

  // What a good answer to the current essay question holds: offered only
  // once the answers have been printed or copied, and only in a section with
  // explanations.
  function essayExplanation(currentNumber) {
    const panel = explanationPanel('essay');
    const item = panel.node
      ? button('essayExplanation', () => panel.show(feedbackOf('essay', currentNumber()).explanation ?? ''), { id: 'mnuExplanation', disabled: true })
      : null;
    return {
      item,
      node: panel.node,
      hide: () => panel.hide(),
      offer() { if (item) item.disabled = false; },
    };
  }

  // ---- the printed essay, as the desktop prints it ----

  const printWidth = 75;
  const indent = '     ';
  // Texts of 75 characters or more break after the last blank among their
  // first 75 characters, or after the 75th when there is none.
  function wrapPrintText(text) {
    const lines = [];
    let rest = text;
    while (rest.length >= printWidth) {
      const lastBlank = rest.slice(0, printWidth).lastIndexOf(' ');
      const taken = lastBlank >= 0 ? lastBlank + 1 : printWidth;
      lines.push(indent + rest.slice(0, taken));
      rest = rest.slice(taken);
    }
    lines.push(indent + rest);
    return lines;
  }
  // The translated date pattern (MMMM dd, yyyy and its kin) with the month
  // names of the page's language.
  function formatDate(date, pattern) {
    const month = new Intl.DateTimeFormat(language, { month: 'long' }).format(date);
    const pad = (n) => String(n).padStart(2, '0');
    const fields = { MMMM: month, MM: pad(date.getMonth() + 1), M: String(date.getMonth() + 1), dd: pad(date.getDate()),
      d: String(date.getDate()), yyyy: String(date.getFullYear()), yy: pad(date.getFullYear() % 100) };
    return pattern.replace(/'([^']*)'|MMMM|MM|M|dd|d|yyyy|yy/g, (token, quoted) => (quoted !== undefined ? quoted : fields[token]));
  }
  function essayPrintLines(quizName, questions, answers, date, student = '') {
    const lines = [indent + formatDate(date, texts.printDate ?? 'MMMM dd, yyyy')];
    lines.push(...wrapPrintText(quizName));
    lines.push(indent + (student ? t('printStudent', student) : t('printName')));
    lines.push('');
    questions.forEach((q, i) => {
      lines.push(...wrapPrintText(q), '', ...wrapPrintText(answers[i] ?? ''), '');
    });
    return lines;
  }

  // ---- the attempt's results, as the desktop's File > Results sums them ----

  // What the student has answered and been shown a score for since the page
  // was opened, in the kinds' scan order, then by number; the results file
  // and the results view read only this.
  const record = { student: '', answers: [] };
  const pageOpened = Date.now();
  const kindOrder = (data.results?.kinds ?? []).map((kind) => kind.key);
  const answerOrder = (a) => kindOrder.indexOf(a.kind) * 1000 + a.number;

  // A new attempt begins with no answers and no name.
  function forgetAllResults() {
    record.answers = [];
    record.student = '';
  }
  function forgetResult(kind, number) {
    record.answers = record.answers.filter((a) => a.kind !== kind || a.number !== number);
  }
  // The answer, given at its place in the view, replaces any earlier one to
  // the same question under the file's number. Its explanation goes with it:
  // the question's own, or else its section's (a matching term's).
  function takeResult(shown) {
    const answer = { ...shown, number: fileNumberOf(shown.kind, shown.number) };
    forgetResult(answer.kind, answer.number);
    const explanation = feedbackAt(answer.kind, answer.number).explanation ?? feedbackAt(answer.kind, 0).explanation;
    record.answers.push(explanation ? { ...answer, explanation } : answer);
    record.answers.sort((a, b) => answerOrder(a) - answerOrder(b));
  }
  // The choice lines as the file writes them, whatever order they were shown in.
  function multipleChoiceRecord(place, letter) {
    const q = data.quiz.multipleChoice.questions[fileNumberOf('multipleChoice', place) - 1];
    const line = (l) => trimBlanks({ a: q.choiceA, b: q.choiceB, c: q.choiceC }[l] ?? '');
    return { kind: 'multipleChoice', number: place, question: q.text, given: line(fileAnswer('multipleChoice', place, letter)), right: line(q.rightLetter) };
  }
  const trueFalseRecord = (q, number, choice) => ({ kind: 'trueFalse', number, question: q.text, given: choice, right: q.answer });
  const fillInBlankRecord = (q, number, given, correct) => ({ kind: 'fillInBlank', number, question: q.text, given, right: q.answer, correct });
  const matchingRecord = (term, number, given, right, correct) => ({ kind: 'matching', number, question: term, given, right, correct });
  // An essay counts as answered while it holds more than blanks.
  function recordEssay(question, number, text) {
    if (trimBlanks(text ?? '') === '') forgetResult('essay', fileNumberOf('essay', number));
    else takeResult({ kind: 'essay', number, question, given: text, right: null, correct: null });
  }

  function countAnswers(answers) {
    const totals = { answered: 0, right: 0, wrong: 0, written: 0 };
    for (const a of answers) {
      totals.answered += 1;
      if (a.correct === null) totals.written += 1;
      else if (a.correct) totals.right += 1;
      else totals.wrong += 1;
    }
    return totals;
  }
  // Passed when the right answers reach the pass mark as a share of the
  // scored ones, compared exactly; nothing without a mark or a score.
  function passedByMark(passMark, right, scored) {
    if (passMark === null || passMark === undefined || scored <= 0) return null;
    return right * 100 >= passMark * scored;
  }
  // The settings in force during the attempt, as the results file names
  // them: the extra time in whole minutes rounded up, none beside an
  // unlimited one; the seed only where an order was drawn.
  function settingsInForce() {
    const limit = settings.timeLimitMinutes ?? null;
    const extra = limit === null || attempt.allowed === null ? null : Math.max(0, Math.ceil((attempt.allowed - limit * 60) / 60));
    return { timeLimitMinutes: limit, extraTimeMinutes: extra, shuffleSeed: drawsOrder() ? attempt.seed : null,
      passMarkPercent: settings.passMarkPercent ?? null };
  }
  function summariseResults() {
    const perKind = Object.fromEntries(kindOrder.map((key) => [key, countAnswers(record.answers.filter((a) => a.kind === key))]));
    const overall = countAnswers(record.answers);
    const scored = overall.right + overall.wrong;
    return { perKind, overall, percent: scored > 0 ? (100 * overall.right) / scored : null,
      passed: passedByMark(settingsInForce().passMarkPercent, overall.right, scored) };
  }

  // ISO 8601 with the offset written out, also for UTC, to the second.
  function withOffset(date) {
    const pad = (n) => String(Math.trunc(Math.abs(n))).padStart(2, '0');
    const offset = -date.getTimezoneOffset();
    return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}:${pad(date.getSeconds())}`
      + `${offset < 0 ? '-' : '+'}${pad(offset / 60)}:${pad(offset % 60)}`;
  }
  // The results file's object, laid out as the desktop player writes it.
  function resultsFile(finished) {
    const summary = summariseResults();
    const totals = {};
    for (const kind of data.results?.kinds ?? []) {
      if (!kind.listedOnlyWhenPresent || summary.perKind[kind.key].answered > 0) totals[kind.key] = summary.perKind[kind.key];
    }
    Object.assign(totals, { overall: summary.overall, percent: summary.percent, passed: summary.passed });
    return {
      format: 'brightquill-results',
      version: 1,
      program: { name: 'brightquill-web', version: data.results?.version ?? '' },
      quiz: { file: data.results?.file ?? '', title: data.results?.title || null, sha256: data.sha256 },
      student: record.student,
      attempt: { started: withOffset(new Date(attempt.started ?? pageOpened)), finished: withOffset(finished) },
      settings: settingsInForce(),
      answers: record.answers,
      totals,
    };
  }
  // QUIZ-NAME - STUDENT - DATE.bqresults.json, without the characters file
  // systems refuse.
  function resultsFileName(student, date) {
    const pad = (n) => String(n).padStart(2, '0');
    const parts = [(data.results?.file ?? '').replace(/\.thq$/i, '')];
    if (student) parts.push(student);
    parts.push(`${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`);
    return `${parts.join(' - ')}.bqresults.json`.replace(/[/\\:*?"<>|\p{Cc}]/gu, '_');
  }

  // The student's name, asked once per attempt in the page's own dialog;
  // null when the student cancels.
  function askStudentName() {
    if (record.student) return Promise.resolve(record.student);
    return new Promise((resolve) => {
      const input = el('input', { type: 'text', id: 'txtStudent', autocomplete: 'name' });
      const form = el('form', { method: 'dialog' },
        el('label', { for: 'txtStudent', text: t('studentName') }), input,
        el('div', { className: 'buttons' },
          el('button', { type: 'submit', value: 'ok', id: 'nameOk', text: t('ok') }),
          el('button', { type: 'submit', value: 'cancel', id: 'nameCancel', text: t('cancel'), formnovalidate: true })));
      const nameDialog = el('dialog', { id: 'nameDialog', 'aria-labelledby': 'nameDialogLabel' }, form);
      form.querySelector('label').id = 'nameDialogLabel';
      const returnFocus = document.activeElement;
      nameDialog.addEventListener('close', () => {
        const typed = nameDialog.returnValue === 'ok' ? input.value.trim() : null;
        nameDialog.remove();
        returnFocus?.focus?.();
        if (typed !== null) record.student = typed;
        resolve(typed);
      });
      document.body.append(nameDialog);
      nameDialog.showModal();
      input.focus();
    });
  }

  // Keys in the order the desktop's JSON writer gives them (sorted), so that
  // the page's file reads as the player's does.
  function sortedKeys(value) {
    if (Array.isArray(value)) return value.map(sortedKeys);
    if (value === null || typeof value !== 'object') return value;
    return Object.fromEntries(Object.keys(value).sort().map((key) => [key, sortedKeys(value[key])]));
  }

  async function downloadResults() {
    const student = await askStudentName();
    if (student === null) return;
    const now = new Date();
    const blob = new Blob([`${JSON.stringify(sortedKeys(resultsFile(now)), null, 4)}\n`], { type: 'application/x-brightquill-results' });
    const link = el('a', { href: URL.createObjectURL(blob), download: resultsFileName(student, now), hidden: true });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  const resultsButton = () => button('results', () => showResults(), { id: 'cmdResults' });

  // The summary of all kinds: per kind answered, right and wrong, the share
  // right, and passed or not where the quiz sets a pass mark.
  function showResults() {
    show('results', () => {
      const summary = summariseResults();
      const passMark = settingsInForce().passMarkPercent;
      const percent = (n) => new Intl.NumberFormat(language, { maximumFractionDigits: 0 }).format(n);
      const cell = (tag, value, props = {}) => el(tag, { text: String(value), ...props });
      const head = el('tr', {}, el('td'), ...['resultsAnswered', 'resultsRight', 'resultsWrong'].map((key) => cell('th', t(key), { scope: 'col' })));
      const rows = kindOrder.map((key) => {
        const totals = summary.perKind[key];
        const scored = key !== 'essay';
        return el('tr', {}, cell('th', t(`kind.${key}`), { scope: 'row' }), cell('td', totals.answered),
          cell('td', scored ? totals.right : '–'), cell('td', scored ? totals.wrong : '–'));
      });
      const table = el('table', { id: 'tblResults' }, el('thead', {}, head), el('tbody', {}, ...rows));
      const overall = summary.percent === null ? t('resultsNoneScored')
        : t('resultsOverall', summary.overall.right, summary.overall.right + summary.overall.wrong, percent(summary.percent));
      const passed = passMark === null ? t('resultsNoPassMark')
        : summary.passed === null ? t('resultsPassMarkUnscored', passMark)
          : t(summary.passed ? 'resultsPassed' : 'resultsNotPassed');
      const close = button('resultsClose', () => showMain('cmdResults'), { id: 'cmdClose' });
      const root = el('section', { className: 'view results' },
        el('header', {}, el('h1', { id: 'caption', text: t('resultsTitle') })),
        el('div', { className: 'board' },
          el('p', { id: 'lblQuiz', text: data.results?.file ?? data.title }), table,
          el('p', { id: 'lblOverall', text: overall }), el('p', { id: 'lblPassed', text: passed }),
          el('div', { className: 'steps' }, button('downloadResults', () => downloadResults(), { id: 'cmdSaveResults' }), close)));
      document.title = t('resultsTitle');
      return { root, firstFocus: () => root.querySelector('#cmdSaveResults') };
    });
  }

  // ---- help ----

  // The player's help text, taken over element by element: only the plain
  // elements of our own help files, and their text, ever enter the page.
  const helpElements = new Set(['H1', 'H2', 'H3', 'P', 'UL', 'OL', 'LI', 'B', 'I', 'TT', 'EM', 'STRONG', 'CODE', 'A', 'BR', 'DL', 'DT', 'DD']);
  function copyHelp(from, to) {
    for (const node of from.childNodes) {
      if (node.nodeType === Node.TEXT_NODE) {
        to.append(node.textContent);
      } else if (node.nodeType === Node.ELEMENT_NODE) {
        if (!helpElements.has(node.tagName)) { copyHelp(node, to); continue; }
        const tag = node.tagName === 'H1' ? 'h2' : node.tagName === 'H2' ? 'h3' : node.tagName.toLowerCase();
        const copy = document.createElement(tag);
        if (node.tagName === 'A') {
          const href = node.getAttribute('href');
          const name = node.getAttribute('name');
          if (href && href.startsWith('#')) copy.setAttribute('href', `#help-${href.slice(1)}`);
          if (name) { to.id = `help-${name}`; copyHelp(node, to); continue; }
        }
        copyHelp(node, copy);
        to.append(copy);
      }
    }
  }
  function showHelp() {
    const from = current?.name;
    show('help', () => {
      const fromKind = kinds.find((k) => k.name === from);
      const back = button('exit', () => (fromKind ? showKind(fromKind) : from === 'results' ? showResults() : showMain()), { id: 'mnuExit' });
      const body = el('article', { className: 'help', id: 'helpViewer' });
      const doc = new DOMParser().parseFromString(data.help[language] ?? data.help.en ?? '', 'text/html');
      copyHelp(doc.body, body);
      body.addEventListener('click', (event) => {
        const link = event.target.closest('a[href^="#help-"]');
        if (!link) return;
        event.preventDefault();
        const target = document.getElementById(link.getAttribute('href').slice(1));
        if (target) { target.tabIndex = -1; target.scrollIntoView(); target.focus({ preventScroll: true }); }
      });
      const root = el('section', { className: 'view' },
        el('header', {}, el('h1', { id: 'caption', text: t('help') }), el('nav', { className: 'toolbar', 'aria-label': t('menu') }, back)), body);
      document.title = t('help');
      return { root };
    });
  }

  // ---- start ----

  document.body.append(announcer, dialog);
  window.addEventListener('keydown', (event) => {
    if (event.key === 'F1') { event.preventDefault(); showHelp(); }
  });
  const resumed = kinds.find((kind) => kind.name === lms?.resumeView() && quiz.scan.includes(kind.name));
  const ready = beginAttempt();
  showMain();
  document.title = t('pageTitle', data.title);
  if (ready && resumed) showKind(resumed);
  else if (!ready) {
    askToStart().then((started) => {
      if (!started) return;
      showMain();
      if (resumed) showKind(resumed);
    });
  }
})();
