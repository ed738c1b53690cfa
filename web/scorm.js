// The page as a SCO of a learning platform (SCORM 1.2 or 2004), in the LMS
// package only. It finds the platform's API, keeps the student's answers in
// the platform's suspend data, records one interaction per question, and on
// "Finish" the score and the status. Without an API it stays out of the way:
// start() gives null and the page is the plain web page.
'use strict';
window.brightquillLms = (() => {
  // The two run-times differ in names and formats only.
  const versions = {
    '1.2': {
      apiName: 'API', initialize: 'LMSInitialize', terminate: 'LMSFinish', get: 'LMSGetValue', set: 'LMSSetValue',
      commit: 'LMSCommit', lastError: 'LMSGetLastError', suspendLimit: 4096, responseLimit: 255, essayType: 'fill-in',
      status: 'cmi.core.lesson_status', location: 'cmi.core.lesson_location', exit: 'cmi.core.exit',
      sessionTime: 'cmi.core.session_time', score: 'cmi.core.score', response: 'student_response',
      wrong: 'wrong', finishedExit: '', trueFalse: (v) => v.charAt(0), choiceSet: (letters) => [...letters].join(','),
      matching: (term, definition) => `${term}.${definition}`, duration: timespan12,
    },
    '2004': {
      apiName: 'API_1484_11', initialize: 'Initialize', terminate: 'Terminate', get: 'GetValue', set: 'SetValue',
      commit: 'Commit', lastError: 'GetLastError', suspendLimit: 64000, responseLimit: 4000, essayType: 'long-fill-in',
      status: 'cmi.completion_status', location: 'cmi.location', exit: 'cmi.exit',
      sessionTime: 'cmi.session_time', score: 'cmi.score', response: 'learner_response',
      wrong: 'incorrect', finishedExit: 'normal', trueFalse: (v) => v, choiceSet: (letters) => [...letters].join('[,]'),
      matching: (term, definition) => `${term}[.]${definition}`, duration: duration2004,
    },
  };

  function timespan12(ms) {
    const hundredths = Math.round(ms / 10);
    const pad = (n, w = 2) => String(n).padStart(w, '0');
    const seconds = Math.floor(hundredths / 100) % 60;
    return `${pad(Math.floor(hundredths / 360000), 4)}:${pad(Math.floor(hundredths / 6000) % 60)}:${pad(seconds)}.${pad(hundredths % 100)}`;
  }
  function duration2004(ms) {
    const hundredths = Math.round(ms / 10);
    const hours = Math.floor(hundredths / 360000);
    const minutes = Math.floor(hundredths / 6000) % 60;
    const seconds = (hundredths % 6000) / 100;
    return `PT${hours}H${minutes}M${seconds}S`;
  }

  // The standard search: this window and its parents up to the top, then
  // the opener and its parents. A parent of another origin ends a line.
  function findApi(name) {
    const searchFrom = (start) => {
      for (let win = start, steps = 0; win && steps < 500; steps += 1) {
        try {
          if (win[name]) return win[name];
        } catch (e) {
          return null;
        }
        if (win.parent === win) break;
        win = win.parent;
      }
      return null;
    };
    return searchFrom(window) ?? (window.opener ? searchFrom(window.opener) : null);
  }

  // The kinds as interactions: which type, and the correct response in
  // SCORM's own format.
  const kinds = ['multipleChoice', 'trueFalse', 'fillInBlank', 'matching', 'essay', 'choice'];
  // The kinds that carry points; their results are kept in this order.
  const scoredKinds = kinds.filter((k) => k !== 'essay');
  const idPrefix = { multipleChoice: 'multiple-choice', trueFalse: 'true-false', fillInBlank: 'fill-in-blank', matching: 'matching', essay: 'essay', choice: 'choice' };

  function start({ data, t, ask, button }) {
    const preferred = data.lms?.version === '2004' ? ['2004', '1.2'] : ['1.2', '2004'];
    let version = null;
    let api = null;
    for (const candidate of preferred) {
      api = findApi(versions[candidate].apiName);
      if (api) { version = versions[candidate]; break; }
    }
    if (!api) return null;
    const call = (name, ...args) => {
      try { return String(api[version[name]](...args)); } catch (e) { return 'false'; }
    };
    if (call('initialize', '') !== 'true') return null;

    const quiz = data.quiz;
    const counts = {
      multipleChoice: quiz.multipleChoice.outcome === 'read' ? quiz.multipleChoice.questionCount : 0,
      trueFalse: quiz.trueFalse.outcome === 'read' ? quiz.trueFalse.questionCount : 0,
      fillInBlank: quiz.fillInBlank.outcome === 'read' ? quiz.fillInBlank.questionCount : 0,
      matching: quiz.matching.outcome === 'read' ? quiz.matching.termCount : 0,
      essay: quiz.essay.outcome === 'read' ? quiz.essay.questionCount : 0,
      choice: quiz.choice?.outcome === 'read' ? quiz.choice.questionCount : 0,
    };
    const startedAt = Date.now();
    const backupKey = `brightquill-scorm-${data.sha256}`;
    const notice = document.createElement('p');
    notice.id = 'lms-notice';
    notice.className = 'lms-notice';
    notice.setAttribute('role', 'status');
    notice.hidden = true;
    document.body.prepend(notice);

    // ---- the student's state: answers, results, where the student was ----

    const state = {
      view: 'main',
      at: {},
      answers: Object.fromEntries(kinds.map((k) => [k, new Array(counts[k]).fill('')])),
      results: Object.fromEntries(kinds.map((k) => [k, new Array(counts[k]).fill(null)])),
    };
    let finished = false;
    let essaysLeftOut = false;
    // The attempt's clock and drawn order: { started, seed }, or null.
    let attempt = null;

    // Suspend data: [1, view, positions, mc letters, tf letters, fill texts,
    // matching definition numbers, essays or null, results, attempt, choice
    // sets], "-" for none.
    const letters = (list, pick) => list.map((a) => (a ? pick(a) : '-')).join('');
    const trimmed = (list) => { const copy = list.slice(); while (copy.length && !copy[copy.length - 1]) copy.pop(); return copy; };
    const resultLetters = () => scoredKinds.map((k) => state.results[k].map((r) => (r === null ? '-' : r ? '1' : '0')).join(''));
    function encode(withEssays, withFills = true) {
      return JSON.stringify([1, state.view, state.at,
        letters(state.answers.multipleChoice, (a) => a), letters(state.answers.trueFalse, (a) => a.charAt(0)),
        withFills ? trimmed(state.answers.fillInBlank) : null, state.answers.matching.map((d) => d || 0),
        withEssays ? trimmed(state.answers.essay) : null, resultLetters(), attempt, trimmed(state.answers.choice)]);
    }
    function suspendData() {
      let text = encode(true);
      essaysLeftOut = text.length > version.suspendLimit;
      if (essaysLeftOut) text = encode(false);
      if (text.length > version.suspendLimit) text = encode(false, false);
      return text;
    }
    function restore(text) {
      let kept;
      try { kept = JSON.parse(text); } catch (e) { return false; }
      if (!Array.isArray(kept) || kept[0] !== 1) return false;
      const [, view, at, mc, tf, fills, matching, essays, results, keptAttempt, choices] = kept;
      attempt = keptAttempt && typeof keptAttempt === 'object' ? keptAttempt : null;
      state.view = typeof view === 'string' ? view : 'main';
      state.at = at && typeof at === 'object' ? at : {};
      const fill = (kind, values, map, into = state.answers) => {
        if (!Array.isArray(values) && typeof values !== 'string') return;
        for (let i = 0; i < counts[kind] && i < values.length; i += 1) into[kind][i] = map(values[i]);
      };
      fill('multipleChoice', mc, (c) => (c === '-' ? '' : c));
      fill('trueFalse', tf, (c) => ({ t: 'true', f: 'false' }[c] ?? ''));
      fill('fillInBlank', fills, (s) => String(s ?? ''));
      fill('matching', matching, (d) => Number(d) || 0);
      fill('essay', essays, (s) => String(s ?? ''));
      fill('choice', Array.isArray(choices) ? choices : null, (s) => String(s ?? '').replace(/[^a-j]/g, ''));
      (Array.isArray(results) ? results : []).forEach((line, k) => fill(scoredKinds[k], line, (c) => (c === '-' ? null : c === '1'), state.results));
      return true;
    }
    function readBackup() {
      try { return JSON.parse(localStorage.getItem(backupKey) || 'null'); } catch (e) { return null; }
    }
    function writeBackup(pending) {
      try { localStorage.setItem(backupKey, JSON.stringify({ pending, state: encode(true) })); } catch (e) { /* no storage */ }
    }
    // A commit that failed last time left the newer answers in the browser.
    const backup = readBackup();
    if (!(backup?.pending && restore(backup.state))) restore(call('get', 'cmi.suspend_data'));
    const status = call('get', version.status);
    if (status === 'not attempted' || status === 'unknown' || status === '') call('set', version.status, 'incomplete');

    // ---- interactions ----

    let nextIndex = Number(call('get', 'cmi.interactions._count')) || 0;
    const indexOf = new Map();
    const shownAt = new Map();
    const answeredAt = new Map();
    const dirty = new Set();
    const oneLine = (text, limit) => String(text).replace(/[\r\n\u2028\u2029]+/g, ' ').replace(/^\{+/, '').slice(0, limit);

    function interaction(kind, n) {
      const answer = state.answers[kind][n - 1];
      const result = state.results[kind][n - 1];
      if (kind === 'multipleChoice') {
        const q = quiz.multipleChoice.questions[n - 1];
        return { type: 'choice', response: answer, correct: q.rightLetter, result, text: q.text };
      }
      if (kind === 'trueFalse') {
        const q = quiz.trueFalse.questions[n - 1];
        return { type: 'true-false', response: version.trueFalse(answer), correct: q.answer ? version.trueFalse(q.answer) : null, result, text: q.text };
      }
      if (kind === 'fillInBlank') {
        const q = quiz.fillInBlank.questions[n - 1];
        // Every accepted answer is a correct response of its own, each once:
        // a platform refuses a pattern given twice.
        const accepted = [q.answer, ...(data.feedback?.fillInBlank?.[n]?.extraAnswers ?? [])];
        const pattern = (a) => (version === versions['2004'] ? `{case_matters=false}${oneLine(a, 230)}` : oneLine(a, version.responseLimit));
        return { type: 'fill-in', response: oneLine(answer, version === versions['2004'] ? 250 : version.responseLimit), correct: [...new Set(accepted.map(pattern))], result, text: q.text };
      }
      if (kind === 'choice') {
        const q = quiz.choice.questions[n - 1];
        return { type: 'choice', response: version.choiceSet(answer), correct: q.key ? version.choiceSet(q.key) : null, result, text: q.text };
      }
      if (kind === 'matching') {
        return { type: 'matching', response: version.matching(n, answer), correct: version.matching(n, n), result, text: quiz.matching.terms[n - 1] };
      }
      return { type: version.essayType, response: oneLine(answer, version.responseLimit), correct: null, result: 'neutral', text: quiz.essay.questions[n - 1] };
    }
    function timestamp(date) {
      const pad = (n) => String(n).padStart(2, '0');
      const time = `${pad(date.getHours())}:${pad(date.getMinutes())}:${pad(date.getSeconds())}`;
      return version === versions['1.2'] ? ['time', time]
        : ['timestamp', `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${time}`];
    }
    function writeInteraction(key) {
      const [kind, number] = key.split(':');
      const n = Number(number);
      if (!indexOf.has(key)) indexOf.set(key, nextIndex++);
      const prefix = `cmi.interactions.${indexOf.get(key)}`;
      const record = interaction(kind, n);
      const result = record.result === 'neutral' ? 'neutral' : record.result ? 'correct' : version.wrong;
      const values = [['id', `${idPrefix[kind]}-${n}`], ['type', record.type]];
      if (version === versions['2004']) values.push(['description', oneLine(record.text ?? '', 250)]);
      [].concat(record.correct ?? []).filter((pattern) => pattern).forEach((pattern, i) => values.push([`correct_responses.${i}.pattern`, pattern]));
      const when = answeredAt.get(key) ?? Date.now();
      values.push([version.response, record.response], ['result', result],
        ['latency', version.duration(Math.max(0, when - (shownAt.get(key) ?? startedAt)))], timestamp(new Date(when)));
      return values.every(([name, value]) => call('set', `${prefix}.${name}`, value) === 'true');
    }

    // ---- committing, with retries ----

    let commitTimer = 0;
    let retryTimer = 0;
    function say(key) {
      notice.textContent = key ? t(key) : '';
      notice.hidden = !key;
    }
    function commit() {
      clearTimeout(commitTimer);
      clearTimeout(retryTimer);
      writeBackup(true);
      let ok = true;
      for (const key of [...dirty]) {
        if (writeInteraction(key)) dirty.delete(key);
        else ok = false;
      }
      const suspend = suspendData();
      ok = call('set', 'cmi.suspend_data', suspend) === 'true' && ok;
      ok = call('set', version.location, oneLine(state.view, 255)) === 'true' && ok;
      ok = call('commit', '') === 'true' && ok;
      if (ok) writeBackup(false);
      else retryTimer = setTimeout(commit, 15000);
      say(!ok ? 'lmsCommitFailed' : essaysLeftOut ? 'lmsEssaysTooLong' : '');
      return ok;
    }
    const commitSoon = () => { clearTimeout(commitTimer); commitTimer = setTimeout(commit, 800); };

    // ---- what the page tells ----

    function answered(kind, number, answer, right) {
      state.answers[kind][number - 1] = answer;
      state.results[kind][number - 1] = answer === '' || answer === 0 ? null : right;
      const key = `${kind}:${number}`;
      answeredAt.set(key, Date.now());
      if (answer === '' || answer === 0) dirty.delete(key);
      else dirty.add(key);
      writeBackup(true);
      commitSoon();
    }
    const unanswered = () => kinds.reduce((sum, k) => sum + state.answers[k].filter((a) => a === '' || a === 0).length, 0);

    async function finish() {
      const missing = unanswered();
      if (missing > 0 && (await ask(t('lmsFinishUnanswered', missing), ['yes', 'no'], 'no')) !== 'yes') return;
      const scored = scoredKinds;
      const max = scored.reduce((sum, k) => sum + counts[k], 0);
      const right = scored.reduce((sum, k) => sum + state.results[k].filter((r) => r === true).length, 0);
      // SCORM 1.2 takes raw scores from 0 to 100 only: beyond that, percent.
      const percent = version === versions['1.2'] && max > 100;
      call('set', `${version.score}.min`, '0');
      call('set', `${version.score}.max`, String(percent ? 100 : max));
      call('set', `${version.score}.raw`, String(percent ? Math.round((100 * right) / max) : right));
      if (version === versions['2004'] && max > 0) call('set', 'cmi.score.scaled', String(Math.round((10000 * right) / max) / 10000));
      // The quiz's pass mark is a share of the scored questions, as the
      // desktop player judges it; a quiz without one is completed.
      const passMark = quiz.settings?.passMarkPercent ?? null;
      const passed = passMark === null || max === 0 ? null : right * 100 >= passMark * max;
      if (version === versions['1.2']) call('set', version.status, passed === null ? 'completed' : passed ? 'passed' : 'failed');
      else {
        call('set', version.status, 'completed');
        if (passed !== null) call('set', 'cmi.success_status', passed ? 'passed' : 'failed');
      }
      finished = true;
      call('set', version.sessionTime, version.duration(Date.now() - startedAt));
      if (commit()) await ask(t('lmsFinished'));
    }

    let ended = false;
    function leave() {
      if (ended) return;
      ended = true;
      call('set', version.exit, finished ? version.finishedExit : 'suspend');
      call('set', version.sessionTime, version.duration(Date.now() - startedAt));
      commit();
      call('terminate', '');
    }
    window.addEventListener('pagehide', leave);
    window.addEventListener('unload', leave);

    // ---- the attempt: kept with the answers; extra time from the launch ----

    // The platform's launch data, read as an address's parameters
    // ("extra-time=25", a leading "?" allowed).
    function launchParameter(name) {
      const launchData = call('get', 'cmi.launch_data');
      return launchData === 'false' ? null : new URLSearchParams(launchData.replace(/^\?/, '')).get(name);
    }
    function keepAttempt(kept) {
      attempt = kept;
      commit();
    }
    // A new attempt starts without the answers of the one before.
    function startAgain() {
      attempt = null;
      state.at = {};
      for (const kind of kinds) {
        state.answers[kind].fill('');
        state.results[kind].fill(null);
      }
      dirty.clear();
      commit();
    }

    return {
      answered,
      answerOf: (kind, number) => state.answers[kind]?.[number - 1] ?? '',
      answersOf: (kind) => state.answers[kind]?.slice() ?? [],
      essaysKept: () => state.answers.essay.some((a) => a !== ''),
      shown(kind, number) {
        shownAt.set(`${kind}:${number}`, Date.now());
        state.at[kind] = number;
      },
      viewChanged(name) {
        if (state.view === name) return;
        state.view = name;
        commitSoon();
      },
      resumeView: () => state.view,
      // The file's number of the question the student was at; null for none.
      positionIn: (kind) => Number(state.at[kind]) || null,
      finishButton: () => button('lmsFinish', () => finish(), { id: 'cmdFinish' }),
      leave,
      attempt: () => attempt,
      keepAttempt,
      startAgain,
      launchParameter,
    };
  }

  return { start };
})();
