// The document viewer: shows the PDF named by the "file" parameter with
// page navigation and zoom. Its interface is always in Chinese (zh-CN),
// whatever the browser's language; documents are opened from any address
// the page may read.
(function () {
  'use strict';

  var TEXTS = {
    previous: '上一页', next: '下一页', zoomIn: '放大', zoomOut: '缩小',
    page: '第 {{page}} 页，共 {{count}} 页', noFile: '未指定 PDF 文件',
    loadError: '载入 PDF 时发生错误。', auto: '自动缩放', pageFit: '适合页面',
    pageWidth: '适合页宽'
  };
  var SCALES = [['auto', TEXTS.auto], ['page-fit', TEXTS.pageFit], ['page-width', TEXTS.pageWidth],
                ['0.5', '50%'], ['0.75', '75%'], ['1', '100%'], ['1.25', '125%'],
                ['1.5', '150%'], ['2', '200%'], ['3', '300%']];

  // The viewer's own texts, always zh-CN.
  var l10n = {
    getLanguage: function () { return Promise.resolve('zh-CN'); },
    getDirection: function () { return Promise.resolve('ltr'); },
    get: function (key, args, fallback) {
      var text = TEXTS[key] || fallback || '';
      if (args) {
        text = text.replace(/\{\{\s*(\w+)\s*\}\}/g, function (all, name) {
          return name in args ? args[name] : all;
        });
      }
      return Promise.resolve(text);
    },
    translate: function () { return Promise.resolve(); }
  };

  pdfjsLib.GlobalWorkerOptions.workerSrc = '../build/pdf.worker.js';

  var container = document.getElementById('viewerContainer');
  var eventBus = new pdfjsViewer.EventBus();
  var linkService = new pdfjsViewer.PDFLinkService({ eventBus: eventBus });
  var viewer = new pdfjsViewer.PDFViewer({
    container: container, eventBus: eventBus, linkService: linkService, l10n: l10n
  });
  linkService.setViewer(viewer);

  var el = function (id) { return document.getElementById(id); };
  el('previous').textContent = '◀';
  el('previous').title = TEXTS.previous;
  el('next').textContent = '▶';
  el('next').title = TEXTS.next;
  el('zoomOut').textContent = '－';
  el('zoomOut').title = TEXTS.zoomOut;
  el('zoomIn').textContent = '＋';
  el('zoomIn').title = TEXTS.zoomIn;
  SCALES.forEach(function (s) {
    var option = document.createElement('option');
    option.value = s[0];
    option.textContent = s[1];
    el('scaleSelect').appendChild(option);
  });

  function updatePage() {
    var count = viewer.pagesCount;
    var page = viewer.currentPageNumber;
    l10n.get('page', { page: page, count: count }).then(function (text) {
      el('pageLabel').textContent = text;
    });
    el('previous').disabled = page <= 1;
    el('next').disabled = page >= count;
  }

  function showError(text) {
    el('errorMessage').textContent = text;
    el('errorWrapper').hidden = false;
    window.viewerState.error = text;
  }

  window.viewerState = { pagesCount: 0, pagesRendered: 0, error: '', language: 'zh-CN' };

  eventBus.on('pagesinit', function () {
    viewer.currentScaleValue = el('scaleSelect').value = 'auto';
    window.viewerState.pagesCount = viewer.pagesCount;
    updatePage();
  });
  eventBus.on('pagechanging', updatePage);
  eventBus.on('pagerendered', function () { window.viewerState.pagesRendered += 1; });
  eventBus.on('scalechanging', function (e) {
    var known = SCALES.some(function (s) { return s[0] === e.presetValue; });
    el('scaleSelect').value = known ? e.presetValue : String(e.scale);
  });

  el('previous').onclick = function () { if (viewer.currentPageNumber > 1) { viewer.currentPageNumber--; } };
  el('next').onclick = function () { if (viewer.currentPageNumber < viewer.pagesCount) { viewer.currentPageNumber++; } };
  el('zoomIn').onclick = function () { viewer.currentScale = Math.min(viewer.currentScale * 1.25, 10); };
  el('zoomOut').onclick = function () { viewer.currentScale = Math.max(viewer.currentScale / 1.25, 0.1); };
  el('scaleSelect').onchange = function () { viewer.currentScaleValue = this.value; };

  var file = new URLSearchParams(window.location.search).get('file');
  if (!file) {
    showError(TEXTS.noFile);
    return;
  }
  el('title').textContent = decodeURIComponent(file.split('/').pop());
  pdfjsLib.getDocument({ url: file, cMapUrl: 'cmaps/', cMapPacked: true }).promise.then(function (doc) {
    viewer.setDocument(doc);
    linkService.setDocument(doc, null);
  }, function (reason) {
    showError(TEXTS.loadError + ' ' + (reason && reason.message ? reason.message : ''));
  });
})();
