// The chart page: a main chart filling the window and positioned charts,
// driven by the host's "ChartObj" over the web channel.
var mainDiv = document.getElementById('main');
var skinTheme = 'macarons';
var rkCharts = null;
var storedMap = [];
var ChartProxy = null;
var ChartObj = null;

var ICON_DATA_VIEW = 'path://M4,4H20V20H4Z M4,9H20 M9,9V20';
var ICON_SAVE = 'path://M12,3V15 M7,10L12,15L17,10 M4,19H20';
var ICON_POPUP = 'path://M4,10V4H10 M14,4H20V10 M20,14V20H14 M10,20H4V14';
var NBSP3 = '&nbsp;&nbsp;&nbsp;';

function backgroundRule(theme) {
    var light = !theme || theme === 'default' || theme === 'macarons';
    mainDiv.style.background = light ? '#ffffff' : '#1c1f23';
}

function toolboxHover(chart, el) {
    function show(visible) {
        var option = chart.getOption ? chart.getOption() : null;
        var toolbox = option && option.toolbox && option.toolbox[0];
        if (!toolbox || toolbox.show === visible) { return; }
        chart.setOption({ toolbox: [{ show: visible }] });
    }
    if (chart.on) {
        chart.on('mousemove', function () { show(true); });
        chart.on('globalout', function () { show(false); });
    }
    el.addEventListener('mouseover', function () { show(true); });
}

function number2(v) { return Number(v).toFixed(2); }
function dash(v) { return (v === undefined || v === null || v === '' || v === 0) ? '-' : number2(v); }

function tooltipFormatter(params) {
    if (Array.isArray(params)) {
        var out = params.length && params[0].axisValue !== undefined && params[0].axisValue !== ''
            ? params[0].axisValue + '<br/>' : '';
        params.forEach(function (p, i) {
            var dim = p.dimensionNames ? p.dimensionNames[i + 1] : undefined;
            var value = p.value && dim !== undefined ? p.value[dim] : undefined;
            out += p.marker + p.seriesName + NBSP3 + dash(value) + '<br/>';
        });
        return out;
    }
    if (params && params.seriesType === 'pie') {
        var dimension = params.encode && params.encode.value ? params.dimensionNames[params.encode.value[0]] : undefined;
        var v = params.value && dimension !== undefined ? params.value[dimension] : params.value;
        return params.marker + params.name + NBSP3 + dash(v) + '<br/>';
    }
    if (params && params.seriesType === 'map') {
        var mv = params.value;
        return params.marker + params.name + NBSP3 + (typeof mv === 'number' && mv !== 0 ? number2(mv) : mv) + '<br/>';
    }
    return '';
}

function sectionFormatter(params) {
    if (!Array.isArray(params) || !params.length) { return ''; }
    var p = params[0];
    var dim = p.encode && p.encode.y ? p.dimensionNames[p.encode.y[0]] : undefined;
    if (dim === undefined) { return ''; }
    var v = p.value ? p.value[dim] : undefined;
    return p.axisValue + '<br/>' + p.marker + dim + NBSP3 + (typeof v === 'number' ? dash(v) : '-');
}

function klineFormatter(params) {
    var p = Array.isArray(params) ? params[0] : params;
    var dot = '<span style="display:inline-block;margin-left:3px;margin-right:9px;border-radius:5px;'
        + 'width:5px;height:5px;background-color:' + p.color + '"></span>';
    var nb8 = NBSP3 + NBSP3 + '&nbsp;&nbsp;';
    var out = p.marker + ' ' + p.name + '<br/>';
    [['开盘', 1], ['收盘', 2], ['最低', 3], ['最高', 4]].forEach(function (e) {
        out += dot + e[0] + nb8 + p.value[e[1]] + '<br/>';
    });
    return out;
}

function tableOf(header, rows) {
    var html = '<table id="table-content" style="width:100%;border:1px solid #000;border-collapse:collapse;'
        + 'margin-left:20px;font-size:14px;text-align:center"><tr>';
    header.forEach(function (h) { html += '<th style="background:#CCCCCC">' + h + '</th>'; });
    html += '</tr>';
    rows.forEach(function (r) {
        html += '<tr>' + r.map(function (c) { return '<td>' + c + '</td>'; }).join('') + '</tr>';
    });
    return html + '</table>';
}
function cell(v) { return v === undefined || v === null ? '-' : (typeof v === 'number' ? number2(v) : v); }

function dataViewLine(opt) {
    var ds = [].concat(opt.dataset)[0];
    var dims = ds.dimensions.map(function (d) { return d.name || d; });
    var shown = dims.filter(function (d) { return d !== 'header'; });
    return tableOf(['日期'].concat(shown), ds.source.map(function (rec) {
        return dims.map(function (d) { return cell(rec[d]); });
    }));
}

function dataViewPie(opt) {
    var series = [].concat(opt.series)[0];
    var ds = [].concat(opt.dataset)[series.datasetIndex || 0];
    var dim = series.encode ? [].concat(series.encode.value)[0] : undefined;
    return tableOf(['指标', '指标值'], ds.source.map(function (rec) {
        return [rec.header, cell(rec[dim])];
    }));
}

function dataViewMap(opt) {
    var ds = [].concat(opt.dataset)[0];
    return tableOf(['区域', '指标值'], ds.source.map(function (rec) {
        return [rec.header, cell(rec.value)];
    }));
}

function methodOf(text) {
    if (typeof text !== 'string' || text.indexOf('method=') !== 0) { return null; }
    var fn = window[text.substring(7)];
    return typeof fn === 'function' ? fn : null;
}

// Turns "method=" references into page functions and keeps only the
// toolbox features the page supports.
function convertMethod(chart, json) {
    if (!json) { return json; }
    var tooltips = [].concat(json.tooltip || []);
    tooltips.forEach(function (t) {
        var fn = methodOf(t.formatter);
        if (fn) { t.formatter = function (params) { return fn(params, chart); }; }
    });
    var toolbox = json.toolbox && !Array.isArray(json.toolbox) ? json.toolbox : null;
    if (toolbox && toolbox.feature) {
        var old = toolbox.feature;
        var feature = {};
        if (old.dataView) {
            feature.dataView = old.dataView;
            var content = methodOf(old.dataView.optionToContent);
            if (content) { feature.dataView.optionToContent = content; }
            feature.dataView.icon = ICON_DATA_VIEW;
        }
        if (old.saveAsImage) {
            feature.saveAsImage = old.saveAsImage;
            feature.saveAsImage.icon = ICON_SAVE;
        }
        if (old.myPopup) {
            var copy = JSON.parse(JSON.stringify(json));
            feature.myPopup = {
                show: true, title: '放大', icon: ICON_POPUP,
                onclick: function () { ChartObj.popupChart(copy, storedMap); }
            };
        }
        toolbox.feature = feature;
    }
    return json;
}

function newChart(el, theme) {
    var chart = echarts.init(el, theme, { devicePixelRatio: window.devicePixelRatio });
    toolboxHover(chart, el);
    return chart;
}

function resizeEcharts() {
    mainDiv.style.width = window.innerWidth + 'px';
    mainDiv.style.height = window.innerHeight + 'px';
    if (rkCharts) { rkCharts.resize(); }
}

function updateCharts(merged) {
    if (!rkCharts) { return; }
    if (!merged) { rkCharts.clear(); }
    rkCharts.setOption(convertMethod(rkCharts, ChartObj.Option));
    resizeEcharts();
}

function px(v) { return typeof v === 'number' ? v + 'px' : v; }

function addCharts(id, json, left, top, width, height, merge, theme) {
    skinTheme = theme ? theme : ChartObj.theme;
    backgroundRule(skinTheme);
    var el = document.getElementById(id);
    if (!el) {
        el = document.createElement('div');
        el.id = id;
        el.style.position = 'absolute';
        el.style.left = px(left);
        el.style.top = px(top);
        el.style.width = px(width);
        el.style.height = px(height);
        document.body.appendChild(el);
        window['chartObj_' + id] = newChart(el, skinTheme);
    }
    var chart = window['chartObj_' + id];
    if (!merge) { chart.clear(); }
    chart.setOption(convertMethod(chart, json));
    chart.resize({ width: width, height: height });
}

function removeCharts(id) {
    var el = document.getElementById(id);
    if (el) { el.parentNode.removeChild(el); }
    var chart = window['chartObj_' + id];
    if (chart) { chart.dispose(); delete window['chartObj_' + id]; }
}

function resizeChart(id, width, height) {
    var el = document.getElementById(id);
    if (el) { el.style.width = width + 'px'; el.style.height = height + 'px'; }
    var chart = window['chartObj_' + id];
    if (chart) { chart.resize({ width: width, height: height }); }
}

function registerGeo(list) {
    (list || []).forEach(function (entry) {
        if (echarts.getMap(entry.key)) { return; }
        storedMap.push(entry);
        echarts.registerMap(entry.key, entry.value);
    });
}

function saveToImage(id) {
    var chart = window['chartObj_' + id] || rkCharts;
    if (!chart) { return; }
    var url = chart.getConnectedDataURL({ type: 'png', pixelRatio: 2, backgroundColor: '#fff' });
    var link = document.createElement('a');
    link.href = url;
    link.download = 'chart.png';
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
}

function addListening(eventName) {
    console.log('add listening event:', eventName);
    if (!rkCharts) { return; }
    rkCharts.on(eventName, function (params) {
        var copy = {};
        for (var k in params) {
            var v = params[k];
            if (typeof v !== 'function' && !(v instanceof Element)) { copy[k] = v; }
        }
        ChartProxy.slotEvent(eventName, copy);
    });
}

function openChannel() {
    if (typeof qt === 'undefined' || !qt.webChannelTransport) { return; }
    new QWebChannel(qt.webChannelTransport, function (channel) {
        ChartProxy = channel.objects.ChartProxy;
        ChartObj = channel.objects.ChartObj;
        window.onresize = resizeEcharts;
        skinTheme = ChartObj.theme;
        rkCharts = newChart(mainDiv, skinTheme);
        backgroundRule(skinTheme);
        ChartObj.optionChanged.connect(updateCharts);
        ChartObj.chartsAdded.connect(addCharts);
        ChartObj.chartsRemoveed.connect(removeCharts);
        ChartObj.chartsResized.connect(resizeChart);
        ChartObj.geoJsonRegistered.connect(registerGeo);
        ChartObj.imageSaved.connect(saveToImage);
        ChartObj.chartOnReady();
        console.log('chartObj is Ok!');
    });
}

window.onload = function () {
    openChannel();
    resizeEcharts();
};
