// A stand-in for the chart library in web tests: it takes the place of
// window.echarts before the page's own library script runs (that script's
// assignment is ignored) and records every call in window.__calls.
(function () {
    var calls = [];
    var themes = {};
    var maps = {};
    function record(name, args) {
        calls.push({ name: name, args: JSON.parse(JSON.stringify(args, function (k, v) {
            if (typeof v === 'function') { return 'function'; }
            if (typeof Element !== 'undefined' && v instanceof Element) { return '#' + v.id; }
            return v;
        })) });
    }
    function makeChart(el, theme) {
        var option = {};
        var handlers = {};
        var chart = {
            id: el ? el.id : '',
            theme: theme,
            setOption: function (o, flags) { record('setOption', [chart.id, o, flags]); option = o; },
            getOption: function () { return option; },
            clear: function () { record('clear', [chart.id]); option = {}; },
            dispose: function () { record('dispose', [chart.id]); },
            resize: function (o) { record('resize', [chart.id, o || null]); },
            on: function (name, fn) { record('on', [chart.id, name]); handlers[name] = fn; },
            getZr: function () { return { on: function () {} }; },
            dispatchAction: function (a) { record('dispatchAction', [chart.id, a]); },
            getConnectedDataURL: function (o) { record('getConnectedDataURL', [chart.id, o]); return 'data:image/png;base64,'; },
            __handlers: handlers
        };
        return chart;
    }
    var fake = {
        init: function (el, theme, opts) { record('init', [el, theme, opts || null]); return makeChart(el, theme); },
        registerTheme: function (name, theme) { themes[name] = theme; record('registerTheme', [name]); },
        registerMap: function (name, json) { maps[name] = json; record('registerMap', [name]); },
        getMap: function (name) { return maps[name] ? { geoJson: maps[name] } : undefined; },
        __themes: themes
    };
    Object.defineProperty(window, 'echarts', { get: function () { return fake; }, set: function () {} });
    window.__calls = calls;
})();
