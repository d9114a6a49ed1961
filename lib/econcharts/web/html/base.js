// Builds the chart option from the state the host publishes as "ChartObj".
function getOption() {
    var obj = chartObj;
    var spacing = 40;
    var top = obj.showMinMax ? 80 : 40;
    var bottom = obj.showLegned ? 80 : 40;
    var horizontal = 40;
    var datas = obj.datas || [];
    var settings = obj.axisSettings || [];
    var n = Math.max(datas.length - 1, 0);
    var columns = Math.max(Math.ceil(Math.sqrt(n)), 1);
    var rows = Math.max(Math.ceil(n / columns), 1);
    var w = window.innerWidth;
    var h = window.innerHeight;
    var cellWidth = (w - spacing) / columns;
    var cellHeight = (h - bottom) / rows;
    var single = obj.showSingle;

    function axis(isX, gridIndex) {
        if (isX !== obj.hBar) {
            return { type: 'category', gridIndex: gridIndex };
        }
        return { type: obj.showLogAxis ? 'log' : 'value', gridIndex: gridIndex,
                 splitLine: { show: obj.showHSplitLine }, scale: true };
    }
    function gridAt(x, y, width, height) {
        return { borderWidth: 0, backgroundColor: '#ffffff', containLabel: true,
                 x: x, y: y, width: width, height: height };
    }
    function seriesAt(i) {
        var setting = settings[i] || [];
        var style = setting[1];
        var side = setting[2];
        var type = style === 1 ? 'line' : (style === 2 ? 'bar' : (obj.seriesType || 'line'));
        var s = {
            type: type, connectNulls: true, seriesLayoutBy: 'row',
            stack: obj.barStack && single,
            label: { show: obj.showLabel }, smooth: false, showSymbol: obj.showLabel,
            markPoint: obj.showMinMax
                ? { data: [{ type: 'max', name: '最大值' }, { type: 'min', name: '最小值' }] } : {}
        };
        if (single) {
            s.xAxisIndex = 0;
            s.yAxisIndex = side === 2 ? 1 : 0;
        } else {
            s.xAxisIndex = i;
            s.yAxisIndex = i;
        }
        if (obj.showArea) { s.areaStyle = {}; }
        return s;
    }

    var grid = [], xAxis = [], yAxis = [], series = [];
    if (single) {
        grid.push(gridAt(horizontal, top, w - 2 * horizontal, h - bottom - top));
        xAxis.push(axis(true, 0));
        yAxis.push(axis(false, 0));
        if (obj.doubleAxis) { yAxis.push(axis(false, 0)); }
    }
    for (var i = 0; i < n; ++i) {
        series.push(seriesAt(i));
        if (!single) {
            var row = Math.floor(i / columns);
            var column = i % columns;
            grid.push(gridAt(column * cellWidth + spacing, row * cellHeight + top,
                             cellWidth - spacing, cellHeight - top));
            xAxis.push(axis(true, i));
            var y = axis(false, i);
            y.position = (settings[i] || [])[2] === 2 ? 'right' : 'left';
            yAxis.push(y);
        }
    }
    return {
        title: obj.showGlobalTitle ? obj.globalTitle : {},
        legend: { type: 'scroll', show: obj.showLegned, bottom: 5, left: 'center' },
        tooltip: { trigger: 'axis' },
        clip: false,
        dataset: { source: datas },
        grid: grid, xAxis: xAxis, yAxis: yAxis, series: series
    };
}
