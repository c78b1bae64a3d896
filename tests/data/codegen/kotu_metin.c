---- Diyagram ---- */

int main(void) {
    double if_ = NAN;  /* if */
    double ov_y15_ = NAN;  /* ov_y15 */
    double printf_ = NAN;  /* printf */
    (void)if_; (void)ov_y15_; (void)printf_;  /* yalnız yazılanlar da kullanılmış sayılsın */
    printf_ = 1;  /* 1: printf=1 */
    ov_y15_ = 2;  /* 1: ov_y15=2 */
    if_ = 3;  /* 1: if=3 */
    printf("*/ \"\?\?/ \\ %%s, %s,  /* x */\n", ov_metin(ov_y15(printf_ + ov_y15(ov_y15_ + if_))));  /* 2: '* / "? ?/ \ %s',printf+ov_y15+if,' / * x * /' */
    /* bağlantı yok: program burada biter (nesne 2) */
    return ov_bag_yok();
}
