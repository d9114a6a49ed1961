// The chart page's start-up: opens the web channel, creates the chart and
// redraws it whenever the host's "ChartObj" changes.
var currentTheme = 'macarons';
var chartProxy = null;
var chartObj = null;
var rkCharts = null;
var mainEl = document.getElementById('main');

function updateChart() {
    if (!rkCharts) { return; }
    if (!chartObj.datas || chartObj.datas.length === 0) {
        console.log('data is empty!');
        rkCharts.clear();
        return;
    }
    rkCharts.setOption(getOption(), { notMerge: true, lazyUpdate: true });
}

function resizeChart() {
    if (!rkCharts) { return; }
    mainEl.style.width = window.innerWidth + 'px';
    mainEl.style.height = window.innerHeight + 'px';
    // Drawn at once: a resize right behind a lazy update finds the chart's
    // pipelines unprepared and breaks the chart.
    rkCharts.setOption(getOption(), { notMerge: true, lazyUpdate: false });
    rkCharts.resize();
}

function switchTheme(name) {
    currentTheme = name;
    if (!rkCharts) { return; }
    console.log('call rkCharts.dispose()');
    rkCharts.dispose();
    rkCharts = echarts.init(mainEl, currentTheme, { devicePixelRatio: window.devicePixelRatio });
    chartObj.option(function (option) {
        rkCharts.setOption(option, true);
        resizeChart();
    });
}

// Called by the host through ChartProxy: a theme name, or a theme project
// ({themeName, theme}) to register first.
function setTheme(theme) {
    if (theme !== null && typeof theme === 'object') {
        echarts.registerTheme(theme.themeName, theme.theme);
        switchTheme(theme.themeName);
    } else {
        switchTheme(theme);
    }
}

function addListening(eventName) {
    console.debug('add listening event:', eventName);
    if (!rkCharts) { return; }
    rkCharts.on(eventName, function (params) {
        var copy = {};
        for (var k in params) {
            var v = params[k];
            if (typeof v !== 'function' && !(v instanceof Element)) { copy[k] = v; }
        }
        chartProxy.slotEvent(eventName, copy);
    });
}

if (typeof qt !== 'undefined' && qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, function (channel) {
        chartProxy = channel.objects.ChartProxy || null;
        chartObj = channel.objects.ChartObj || null;
        window.ChartProxy = chartProxy;
        window.onresize = resizeChart;
        if (chartProxy) { chartProxy.slotLoaded(); }
        if (chartObj) {
            currentTheme = chartObj.skin;
            console.log('--->skinTheme:', currentTheme);
            rkCharts = echarts.init(mainEl, currentTheme, { devicePixelRatio: window.devicePixelRatio });
            ['optionChanged', 'barStackChanged', 'hBarChanged', 'seriesTypeChanged',
             'showMinMaxChanged', 'showSingleChanged', 'showLabelChanged', 'showLogAxisChanged',
             'showLegnedChanged', 'showHSplitLineChanged', 'showGlobalTitleChanged',
             'globalTitleChanged', 'datasChanged', 'showAreaChanged', 'axisSettingsChanged'
            ].forEach(function (name) { chartObj[name].connect(updateChart); });
            resizeChart();
        }
        console.log('chartObj is Ok!');
    });
}

window.onload = function () {
    console.log('web view loaded!');
    resizeChart();
};
